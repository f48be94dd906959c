#pragma once

// The INI text of the exchange drawing and of the settings file: sections
// and "key=value" lines in file order, read whatever the line ends.
// Section and key names compare without regard to ASCII case, as the
// Windows profile functions do.
// It is not the main program's IniFile: a section named again continues
// the first one (files of the CAD side repeat sections), comments are not
// kept, and the text is written without blank lines between sections.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace brelt {

// The lines of INI text in Windows-1252, in file order, whatever the line
// ends: `section` is called with the name of each header, `entry` with the
// key and value of each "key=value" line under a header, all trimmed of
// blanks. Comments, blank lines, broken headers and lines before the first
// header are passed over. The bytes are read once and nothing is kept.
void ScanIniText(QByteArrayView bytes, const std::function<void(QByteArrayView name)>& section,
                 const std::function<void(QByteArrayView key, QByteArrayView value)>& entry);

class IniText {
public:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> entries;
        // The first entry of each key, by its case-folded name.
        QHash<QString, qsizetype> firstEntry;

        void Add(QString key, QString value);
    };

    // Bytes in Windows-1252.
    static IniText Parse(QByteArrayView bytes);

    bool HasSection(const QString& section) const;
    // The first entry of the key; nullopt when the section or key is missing.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // Replaces the section's entries (the section goes at the end when new).
    void SetSection(const QString& section, std::vector<std::pair<QString, QString>> entries);

    // Windows-1252, CR LF.
    QByteArray Serialize() const;

    const std::vector<Section>& Sections() const { return sections_; }

private:
    const Section* Find(const QString& section) const;
    Section& FindOrAdd(const QString& section);
    // A file of many sections or keys is read in one pass: each lookup
    // goes through these indices, not along the lists.
    std::vector<Section> sections_;
    QHash<QString, size_t> sectionIndex_;
};

}  // namespace brelt
