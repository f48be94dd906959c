/*
 * Puts one Qt translator in or out of the running application.
 */
#include "base/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool SwitchQtTexts(int language)
{
    // One translator for the whole run, owned by the application.
    static QPointer<QTranslator> translator;
    if (!QCoreApplication::instance())
        return false;
    // The application deletes its translator when it ends; the pointer is then null, and a later
    // application gets a new one.
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    // Taking it out is all that English needs, and a repeated German call does not install it
    // twice.
    QCoreApplication::removeTranslator(translator);
    if (language != 1)
        return true;
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator);
    return true;
}
