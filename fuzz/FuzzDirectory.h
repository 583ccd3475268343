#pragma once

#include "store/Prompter.h"
#include "store/QrDoc.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// A data directory rebuilt for every fuzz input.
//
// Input layout: eleven little-endian 16-bit lengths (one per data file, in
// the order of FuzzDirectory::FileIds; 0xFFFF = the file is missing), then
// the files' bytes one after another. Lengths past the end of the input
// take what is left.
class FuzzDirectory {
public:
  static const QList<int> &FileIds();
  // A QTemporaryDir template for scratch files, on tmpfs when there is one.
  static QString ScratchTemplate(const QString &name);

  FuzzDirectory();
  const QString &Path() const { return path; }
  // A document set-up over this directory on a fixed day, so that every run
  // places the week window alike.
  DocumentSetup Setup(Prompter &prompter) const;

  // Writes the files cut from the input and removes every other file.
  void Fill(const std::uint8_t *data, std::size_t size);
  void WriteFile(const QString &name, const QByteArray &bytes) const;
  void Clear() const;

  // The inverse of Fill: an input made from the files present in a
  // directory.
  static QByteArray Pack(const QString &directory);

private:
  QTemporaryDir dir;
  QString path;
};

// Answers every question "No" and swallows messages: a fuzz run has nobody
// to ask.
class SilentPrompter : public Prompter {
public:
  void ShowMessage(const QString &) override {}
  bool AskYesNo(const QString &) override { return false; }
};
