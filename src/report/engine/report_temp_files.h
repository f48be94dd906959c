#pragma once

#include <QString>
#include <QStringList>

// Temporary files of a report build (a drawing as a picture, a copy of a
// table). Each is created new and unique, in a folder of its own inside the
// user's data folder, so two users or two runs never share one; all are
// removed by RemoveAll() and when the owner ends.
class ReportTempFiles {
public:
    ReportTempFiles() = default;
    ~ReportTempFiles();
    ReportTempFiles(const ReportTempFiles&) = delete;
    ReportTempFiles& operator=(const ReportTempFiles&) = delete;

    // Creates an empty file ending in `suffix` (".jpg") and returns its
    // path; empty when none could be created.
    QString Create(const QString& suffix);
    void RemoveAll();
    const QStringList& Files() const { return files_; }

    // The folder they are made in.
    static QString Folder();

private:
    QStringList files_;
};
