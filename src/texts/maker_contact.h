#pragma once

#include "base/result.h"

#include <QHash>
#include <QString>

// The maker's contact data (company, address, telephone, e-mail, web pages,
// credits) as the information windows show them. They are data of the
// maker, kept in the resource file "texts/maker_contact.tsv" so that they
// can be replaced without a new build.
class MakerContact {
public:
    // "key<TAB>value" lines; '#' starts a comment line, blank lines are
    // skipped. A line without a key and a tab is an error naming it.
    static Expected<MakerContact> Parse(const QByteArray& utf8, const QString& source);
    static Expected<MakerContact> Load(const QString& path);

    QString Value(const QString& key) const { return values_.value(key); }
    const QHash<QString, QString>& Values() const { return values_; }

private:
    QHash<QString, QString> values_;
};
