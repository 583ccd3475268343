/*
 * Opens a CQrDoc over a fresh temporary directory, with the settings file inside it and the
 * scripted prompter. Each Open replaces the earlier document, and today defaults to a fixed date
 * rather than the clock.
 */
#pragma once

#include "ScriptedPrompter.h"
#include "store/QrDoc.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// A document over a fresh temporary directory, with a scripted prompter.
struct TestDocument {
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  std::unique_ptr<CQrDoc> doc;

  QString Path(const QString &name) const { return QDir(dir.path()).filePath(name); }

  CQrDoc &Open(QDate today = QDate(2024, 6, 12)) {
    DocumentSetup setup;
    setup.today = today;
    setup.dataDirectory = dir.path();
    setup.settingsPath = Path(QStringLiteral("quoril.INI"));
    setup.prompter = &prompter;
    doc = std::make_unique<CQrDoc>(setup);
    return *doc;
  }
};
