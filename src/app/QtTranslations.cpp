/*
 * Loads Qt's base translations for Turkey from Qt's translations folder and installs them on the
 * application.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtTranslations(QCoreApplication &app) {
  // The interface is Turkish whatever the session's language is.
  auto *translator = new QTranslator(&app);
  // The translator is parented to the app and deleted at once when loading fails, so nothing is
  // installed then.
  if (!translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
