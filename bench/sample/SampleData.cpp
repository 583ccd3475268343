/*
 * Writes a sample data set into a directory. Parameters, date and directory are checked first, and
 * a directory that already holds any known data file is refused before anything is written. A
 * document is then set up on that directory with a prompter that collects the store's messages.
 * One random sequence and one SampleWorld are shared by the generators, which run in a fixed
 * order; later steps read keys the earlier ones left in the world. The set counts as written only
 * when every step succeeded and the prompter recorded no message.
 */
#include "SampleData.h"

#include "SampleBrothers.h"
#include "SampleCongregations.h"
#include "SampleMasterData.h"
#include "SampleNameMaker.h"
#include "SampleProgramme.h"
#include "SamplePrompter.h"

#include "store/DataFiles.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Used both to detect an existing set and as the settings path of the new document.
const char settingsFile[] = "quoril.INI";

// The twelve DataFile ids' file names as LoadText gives them, then extend.dat and the settings
// file.
QStringList DataFileNames() {
  QStringList names;
  for (int id :
       {DataFile::Congregations, DataFile::Speakers, DataFile::Extras, DataFile::Talks,
        DataFile::Topics, DataFile::Circuits, DataFile::Hosts, DataFile::Weeks, DataFile::Events,
        DataFile::Availability, DataFile::WishList, DataFile::Substitutions})
    names << LoadText(id);
  names << QStringLiteral("extend.dat") << QString::fromLatin1(settingsFile);
  return names;
}

// The text is stored only when the caller passed a place for it.
SampleResult Fail(SampleResult result, QString *error, const QString &text) {
  if (error)
    *error = text;
  return result;
}

// Every step in the order the program's own editors would take them.
bool Generate(CQrDoc &doc, const SampleParameters &parameters, std::uint64_t seed) {
  SampleRandom random(seed);
  // The name maker shuffles its congregation names in its constructor, so it consumes draws before
  // any record is made.
  CSampleNameMaker names(random);
  SampleWorld world;
  CSampleMasterData master(doc, world, random, names);
  CSampleCongregations congregations(doc, world, random, names);
  CSampleBrothers brothers(doc, world, random, names);
  CSampleProgramme programme(doc, world, random, names);
  // The order matters: circuits and hosts come before congregations, which use the circuit keys.
  // Coordinators are set only once the brothers exist. The first step that fails stops the rest.
  if (!master.Add(parameters) || !congregations.Add(parameters) || !brothers.Add(parameters) ||
      !congregations.AssignCoordinators() || !brothers.AssignLocalRoles())
    return false;
  doc.settings.assignReaders = true;
  doc.settings.scheduleHosts = true;
  doc.settings.showReaders = true;
  if (!doc.WriteSettings())
    return false;
  // Fonts are read with true and written back, then the programme is written last, from what the
  // earlier steps put in the world.
  doc.ReadFonts(true);
  return doc.WriteFonts() && programme.Write(parameters);
}

} // namespace

QStringList DataFilesIn(const QString &dir) {
  QStringList found;
  for (const QString &name : DataFileNames())
    if (QFileInfo::exists(QDir(dir).filePath(name)))
      found << name;
  return found;
}

SampleResult WriteSampleData(const SampleParameters &parameters, const QString &dir, QDate today,
                             std::uint64_t seed, QString *error) {
  // Only these ranges are checked here: 1–65535 congregations, at most 65535 brothers, no more of
  // ours than brothers, and 0–6 outgoing talks.
  if (parameters.congregations < 1 || parameters.congregations > 65535 ||
      parameters.brothers > 65535 || parameters.ourBrothers > parameters.brothers ||
      parameters.maxOutgoing < 0 || parameters.maxOutgoing > 6)
    return Fail(SampleResult::Refused, error,
                QStringLiteral("the sample parameters are out of range"));
  if (!today.isValid())
    return Fail(SampleResult::Refused, error, QStringLiteral("no valid date was given"));
  // mkpath also succeeds when the directory already exists.
  if (!QDir().mkpath(dir))
    return Fail(SampleResult::Refused, error,
                QStringLiteral("the directory %1 cannot be created").arg(dir));
  const QStringList existing = DataFilesIn(dir);
  if (!existing.isEmpty())
    return Fail(SampleResult::Refused, error,
                QStringLiteral("%1 already holds data files (%2); nothing was written. "
                               "Choose an empty directory.")
                    .arg(QDir::toNativeSeparators(dir), existing.join(QStringLiteral(", "))));
  SamplePrompter prompter;
  DocumentSetup setup;
  setup.today = today;
  setup.dataDirectory = QDir(dir).absolutePath();
  setup.settingsPath = QDir(setup.dataDirectory).filePath(QString::fromLatin1(settingsFile));
  // The prompter is declared before the document, so it outlives it.
  setup.prompter = &prompter;
  CQrDoc doc(setup);
  const bool done = Generate(doc, parameters, seed);
  // A message from the store means failure even when every step returned true.
  if (done && prompter.Messages().isEmpty())
    return SampleResult::Written;
  return Fail(SampleResult::Failed, error,
              prompter.Messages().isEmpty() ? QStringLiteral("the store refused a record")
                                            : prompter.Messages().join(u'\n'));
}
