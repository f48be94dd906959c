#pragma once

#include "base/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// An INI file as the program's files need it: sections and keys are found
// case-insensitively, keys keep their order, a written key replaces the
// old one in place, sections and lines the program does not know are kept.
// Text is Windows-1252 with CR LF ends; lines are read whatever their end.
// Numbers are written with "." and read with "." or ",". What the format
// cannot hold is refused, not written: a line break in a section, key or
// value, a key that would read back as another (empty, holding "=", or
// starting with ";" or "["), a number that is not finite. A file that
// starts with the UTF-8 byte-order mark is read as UTF-8, without the mark.
class IniFile {
public:
    IniFile() = default;

    // The largest INI file read; a larger one is taken for damaged.
    static constexpr qint64 kDefaultSizeLimit = 16 * 1024 * 1024;

    // The INI of a file (empty for a missing file), or why it cannot be read.
    static Expected<IniFile> Read(const QString& path, qint64 sizeLimit = kDefaultSizeLimit);

    // Reads the file; a missing file gives an empty INI. An unreadable file
    // (also one that is no regular file, or larger than `sizeLimit` bytes)
    // is an error and leaves the INI empty.
    Expected<void> Load(const QString& path, qint64 sizeLimit = kDefaultSizeLimit);
    void LoadFromText(const QString& text);
    // The text of a file's bytes: Windows-1252, or UTF-8 after its
    // byte-order mark.
    static QString DecodeBytes(const QByteArray& bytes);

    // Writes the file atomically (temporary file, then rename); a failed
    // write leaves the old file.
    Expected<void> Save(const QString& path) const;
    Expected<void> Save() const { return Save(path_); }
    QString ToText() const;  // with CR LF ends

    const QString& Path() const { return path_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    double ReadFloat(const QString& section, const QString& key, double def) const;

    // Each returns false, writing nothing, for what the format cannot hold.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    // 15 significant digits, or as many as the value needs to read back.
    bool WriteFloat(const QString& section, const QString& key, double value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList Sections() const;
    QStringList Keys(const QString& section) const;
    // Removes every section of that name, whatever its case.
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

private:
    struct Line {
        QString key;    // empty for a comment or other kept line
        QString value;  // the whole raw line when key is empty
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
        // Case-folded key -> index of its first line: a position file has
        // thousands of keys, written and read one by one.
        QHash<QString, size_t> keyIndex;

        void AddLine(Line line);
        void RebuildIndex();
    };

    const Section* FindSection(const QString& name) const;
    Section* FindSection(const QString& name);
    const Line* FindKey(const QString& section, const QString& key) const;

    QString path_;
    std::vector<Line> preamble_;  // lines before the first section
    std::vector<Section> sections_;
};

// Number conversions of the INI files, also used by other readers.
bool ParseIniInteger(const QString& text, int* value);
bool ParseIniFloat(const QString& text, double* value);
