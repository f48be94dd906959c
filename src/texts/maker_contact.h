#pragma once

#include <QHash>
#include <QString>

// The maker's contact data (company, address, telephone, e-mail, web pages,
// credits) as the information windows show them. They are data of the
// maker, kept in the resource file "texts/maker_contact.tsv" so that they
// can be replaced without a new build.
class MakerContact {
public:
    // Reads "key<TAB>value" lines; '#' starts a comment line. A missing
    // file gives an empty set.
    static MakerContact Load(const QString& path);
    static MakerContact Parse(const QByteArray& utf8);

    // The data of the installed resource file, read once.
    static const MakerContact& Installed();

    QString Value(const QString& key) const { return values_.value(key); }
    const QHash<QString, QString>& Values() const { return values_; }

private:
    QHash<QString, QString> values_;
};
