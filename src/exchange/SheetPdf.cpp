/*
 * Reads and writes a speaker sheet's JSON as the value of a hidden text field in a PDF, through
 * QPDF. Reading runs ReadMetaFile, then ReadMeta, then Open, and the size bound is checked before
 * anything is parsed. Writing runs WriteSheet, which calls CSheetExport::Build, then AddMeta, then
 * WriteFileAtomically. QPDF exceptions derived from std::exception are caught and turned into a
 * Turkish reason by NotReadable. Results come back as a bool with out-parameters, or as an Outcome
 * from WriteSheet.
 */
#include "exchange/SheetPdf.h"

#include "exchange/SheetExport.h"
#include "store/AtomicFile.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

namespace SheetPdf {

namespace {

// A PDF starts with "%PDF-" within its first kilobyte.
bool LooksLikePdf(const QByteArray &bytes) {
  // left() returns the whole array when it is shorter than 1024 bytes, so a short file is searched
  // in full.
  const qsizetype at = bytes.left(1024).indexOf("%PDF-");
  return at >= 0;
}

// QPDF's message is converted from the local 8-bit encoding and wrapped in the reason that callers
// show.
QString NotReadable(const char *what) {
  return QStringLiteral("PDF dosyası okunamadı: %1").arg(QString::fromLocal8Bit(what));
}

// Reads the document from bytes that must outlive it. Untrusted: no
// warnings on the console, and a damaged file is refused rather than
// repaired.
void Open(QPDF &pdf, const QByteArray &bytes) {
  pdf.setSuppressWarnings(true);
  pdf.setAttemptRecovery(false);
  // The name passed here is only a description that QPDF uses in its messages; the data is the
  // byte array.
  pdf.processMemoryFile("sheet.pdf", bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

bool ReadMeta(const QByteArray &bytes, QByteArray *json, QString *error) {
  // The size is checked before the signature and the parse, so an oversized buffer never reaches
  // QPDF.
  if (bytes.size() > MaxFileBytes) {
    *error = QStringLiteral("Dosya 16 MB'tan büyük; konuşmacı listesi olamaz.");
    return false;
  }
  if (!LooksLikePdf(bytes)) {
    *error = QStringLiteral("Bu dosya bir PDF dosyası değil.");
    return false;
  }
  try {
    QPDF pdf;
    Open(pdf, bytes);
    QPDFAcroFormDocumentHelper form(pdf);
    // The first field with the name is taken, and any later field with the same name is ignored.
    for (QPDFFormFieldObjectHelper &field : form.getFormFields())
      if (field.getFullyQualifiedName() == FieldName) {
        const std::string value = field.getValueAsString();
        *json = QByteArray(value.data(), qsizetype(value.size()));
        // A value of only whitespace counts as no sheet, so a blank _meta is refused rather than
        // returned as empty JSON.
        if (json->trimmed().isEmpty()) {
          *error = QStringLiteral("Bu PDF'in _meta alanı boş; konuşmacı listesi değil.");
          return false;
        }
        return true;
      }
  } catch (const std::exception &e) {
    *error = NotReadable(e.what());
    return false;
  }
  *error = QStringLiteral("Bu PDF bir konuşmacı listesi değil: _meta alanı yok.");
  // Reached when no field has the name, which includes a PDF with no form at all.
  return false;
}

bool ReadMetaFile(const QString &path, QByteArray *json, QString *error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("\"%1\" açılamadı: %2").arg(path, file.errorString());
    return false;
  }
  // The size the file reports is checked first, so a large file is refused without being read.
  if (file.size() > MaxFileBytes) {
    *error = QStringLiteral("Dosya 16 MB'tan büyük; konuşmacı listesi olamaz.");
    return false;
  }
  // A file that grows while read is still read no further than the bound.
  const QByteArray bytes = file.read(MaxFileBytes + 1);
  // One byte more than the bound is requested, which tells a file of exactly MaxFileBytes
  // (16,777,216 bytes, accepted) apart from one that grew to 16,777,217 or more (refused).
  if (bytes.size() > MaxFileBytes) {
    *error = QStringLiteral("Dosya 16 MB'tan büyük; konuşmacı listesi olamaz.");
    return false;
  }
  return ReadMeta(bytes, json, error);
}

bool AddMeta(const QByteArray &bytes, const QByteArray &json, QByteArray *out, QString *error) {
  try {
    QPDF pdf;
    Open(pdf, bytes);
    // Only the first page carries the field.
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (pages.empty()) {
      *error = QStringLiteral("PDF'te sayfa yok.");
      return false;
    }
    QPDFObjectHandle page = pages.front().getObjectHandle();
    // One dictionary serves as both the widget annotation and the form field. It is made indirect
    // so that the page's /Annots array and the form can both refer to the same object.
    QPDFObjectHandle field = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    field.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
    field.replaceKey("/Subtype", QPDFObjectHandle::newName("/Widget"));
    field.replaceKey("/FT", QPDFObjectHandle::newName("/Tx"));
    field.replaceKey("/T", QPDFObjectHandle::newUnicodeString(FieldName));
    field.replaceKey("/Ff", QPDFObjectHandle::newInteger(1)); // read-only
    field.replaceKey("/F", QPDFObjectHandle::newInteger(2));  // hidden
    field.replaceKey("/Rect", QPDFObjectHandle::newFromRectangle({-100, -100, -100, -100}));
    // /P ties the widget to the page whose /Annots will list it.
    field.replaceKey("/P", page);
    QPDFObjectHandle annots = page.getKey("/Annots");
    // A page without an /Annots array gets a new one. An existing array is appended to, so the
    // page's other annotations are kept.
    if (!annots.isArray()) {
      annots = QPDFObjectHandle::newArray();
      page.replaceKey("/Annots", annots);
    }
    annots.appendItem(field);
    QPDFAcroFormDocumentHelper form(pdf);
    // Registering the field in the form is what lets getFormFields in ReadMeta find it again.
    form.addFormField(QPDFFormFieldObjectHelper(field));
    // false leaves the form's NeedAppearances flag alone; the field is hidden, so nothing of it is
    // drawn.
    QPDFFormFieldObjectHelper(field).setV(json.toStdString(), false);
    QPDFWriter writer(pdf);
    // The whole PDF is produced in memory first, so the file on disk is written only once the
    // output is complete.
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    *out = QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()),
                      qsizetype(buffer->getSize()));
    return true;
  } catch (const std::exception &e) {
    *error = NotReadable(e.what());
    return false;
  }
}

CSheetExport::Outcome WriteSheet(CQrDoc &doc, int key, const QByteArray &pages, const QString &path,
                                 bool replaceConfirmed) {
  SpeakerSheet sheet;
  if (!CSheetExport::Build(doc, key, sheet))
    return CSheetExport::Outcome::NoCongregation;
  const QFileInfo info(path);
  const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
  // When the file chooser has already asked, no second question is put to the user.
  if (info.exists() && !replaceConfirmed &&
      !doc.Prompts().AskYesNo(
          QStringLiteral("\"%1\" dosyası zaten var. Yenisiyle değiştirilsin mi?").arg(shown)))
    return CSheetExport::Outcome::Declined;
  QByteArray pdf;
  QString error;
  // An AddMeta failure is shown as a message, while a write failure goes to ReportWriteFailure.
  // Both end as Failed.
  if (!AddMeta(pages, SheetJson::Write(sheet), &pdf, &error)) {
    doc.Prompts().ShowMessage(QStringLiteral("Konuşmacı listesi yazılamadı: %1").arg(error));
    return CSheetExport::Outcome::Failed;
  }
  if (!WriteFileAtomically(path, pdf)) {
    doc.ReportWriteFailure(shown);
    return CSheetExport::Outcome::Failed;
  }
  return CSheetExport::Outcome::Written;
}

} // namespace SheetPdf
