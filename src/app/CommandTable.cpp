/*
 * Builds the command list from one static table of id, menu text, shortcut, enabling rule and
 * what's-this text, each with a handler that starts empty. Feature installers attach handlers by
 * id through SetHandler. IsEnabled, Missing and Run then find the command and require both a
 * handler and a rule that allows it now, so a command nobody installed stays disabled and gives no
 * text. Each of these three has one overload that takes the rule from the caller and one that uses
 * the command's own rule from the table. PlainText turns a menu text into a plain label.
 */
#include "app/CommandTable.h"

#include "app/CommandIds.h"

#include <algorithm>

namespace {

using R = EnableRule;

// One row of the table. An empty shortcut string means no shortcut, and the text fields are UTF-8
// literals that the constructor converts.
struct CommandText {
  int id;
  const char *text;
  const char *shortcut;
  EnableRule rule;
  const char *whatsThis;
};

// Menu texts, shortcuts and rules of every command.
const CommandText commandTexts[] = {
    {Cmd::NewDocument, "Verileri Yeniden Yükle", "Ctrl+N", R::Always,
     "Tüm veri dosyalarını ve ayarları diskten yeniden yükler."},
    {Cmd::Help, "Yardım", "F1", R::Always, "Bulunduğunuz pencereyle ilgili yardımı açar."},
    {Cmd::Print, "&Yazdır...", "Ctrl+P", R::ReportShown, "Gösterilen raporu yazdırır."},
    {Cmd::PrintPreview, "Ö&nizleme", "", R::ReportShown,
     "Gösterilen raporun sayfalarını yazdırmadan önce gösterir."},
    {Cmd::SaveAsPdf, "&PDF Olarak Kaydet...", "", R::ReportShown,
     "Gösterilen raporu A4 sayfalı bir PDF dosyasına yazar."},
    {Cmd::PrintSetup, "Ya&zıcı Ayarları...", "", R::Always, "Yazıcıyı ve kağıdı seçer."},
    {Cmd::CreatePackage, "Gönd&eri Paketi Oluştur", "", R::PackageHasContent,
     "Bir cemaati biraderleriyle birlikte başka bir koordinatöre gönderilecek bir pakete yazar."},
    {Cmd::ReceivePackage, "Cemaat Paketi A&l", "", R::Always,
     "Başka bir koordinatörden gelen cemaat paketini alır."},
    {Cmd::SendSheet, "&Konuşmacı Listesi Gönder (PDF)…", "", R::CongregationsPresent,
     "Bir cemaatin konuşmacılarını, bu programı kullanmayan koordinatörlerin de okuyabildiği "
     "bir konuşmacı listesi PDF dosyasına yazar."},
    {Cmd::ReceiveSheet, "Kon&uşmacı Listesi Al (PDF)…", "", R::Always,
     "Başka bir koordinatörden gelen konuşmacı listesi PDF dosyasındaki cemaati ve "
     "konuşmacılarını alır."},
    {Cmd::ExportCongregationsCsv, "&Cemaatleri Tabloya Yaz...", "", R::Always,
     "Bütün cemaatleri bir tablo programının açabileceği bir CSV dosyasına (cemaatler.csv) "
     "yazar."},
    {Cmd::ExportBrothersCsv, "&Biraderleri Tabloya Yaz...", "", R::Always,
     "Bütün biraderleri konuşmalarıyla birlikte bir CSV dosyasına (biraderler.csv) yazar."},
    {Cmd::ImportCongregationsCsv, "C&emaatleri Tablodan Al...", "", R::Always,
     "Bir CSV dosyasındaki cemaatleri alır: önce neyin ekleneceğini, değişeceğini ve hangi "
     "satırların alınamayacağını gösterir."},
    {Cmd::ImportBrothersCsv, "B&iraderleri Tablodan Al...", "", R::Always,
     "Bir CSV dosyasındaki biraderleri alır; cemaatleri önce alınmış olmalıdır."},
    {Cmd::Backup, "Yedek Al", "", R::Always, "Tüm veri dosyalarının yedeğini bir klasöre alır."},
    {Cmd::Restore, "Geri Yükle", "", R::PanelShown, "Veri dosyalarını bir yedekten geri yükler."},
    {Cmd::BackToPanel, "&Ana Pencereye Dön", "", R::ReportShown,
     "Raporu kapatır ve ana pencereye döner."},
    {Cmd::Exit, "Ç&ıkış", "Ctrl+Q", R::Always, "Programdan çıkar."},
    {Cmd::Congregations, "&Cemaatler", "", R::Always, "Cemaatleri ekler, düzenler ve siler."},
    {Cmd::Brothers, "&Biraderler", "", R::Always, "Biraderleri ekler, düzenler ve siler."},
    {Cmd::OurCongregation, "Ce&maatimiz", "", R::CongregationsPresent,
     "Kendi cemaatimizi ve görev listelerini seçer."},
    {Cmd::WishList, "İs&tek Listesi", "", R::Always,
     "Cemaatin dinlemek istediği konuşmaları listeler."},
    {Cmd::Circuits, "Çe&vreler", "", R::Always, "Çevreleri ekler, düzenler ve siler."},
    {Cmd::Talks, "&Konuşmalar", "", R::Always, "Konuşma başlıklarını ve konularını düzenler."},
    {Cmd::EditHistory, "&Geçmiş", "", R::Always, "Geçmiş haftaların programını girer ve düzeltir."},
    {Cmd::Availability, "M&üsaitlik Durumu", "", R::Always,
     "Bir biraderin müsait olmadığı haftaları işaretler."},
    {Cmd::Summary, "&Özet", "", R::Always, "Programlama konsolunu özet sayfasında açar."},
    {Cmd::LocalTalks, "&Yerel Konuşmalar", "", R::Always,
     "Programlama konsolunu yerel konuşmalar sayfasında açar."},
    {Cmd::Chairmen, "&Başkanlar", "", R::LocalSpeakersPresent,
     "Programlama konsolunu başkanlık edenler sayfasında açar."},
    {Cmd::Hospitality, "&Kalacak Yer", "", R::ScheduleHosts,
     "Programlama konsolunu kalacak yer sayfasında açar."},
    {Cmd::Readers, "&Okuyucular", "", R::AssignReaders,
     "Programlama konsolunu Gözcü Kulesi okuyucuları sayfasında açar."},
    {Cmd::Outgoing, "&Dışarı Giden Konuşmacılar", "", R::Always,
     "Programlama konsolunu dışarı giden konuşmacılar sayfasında açar."},
    {Cmd::Programme, "&Program", "", R::Always,
     "Seçilen haftaların programını gösterir ve yazdırır."},
    {Cmd::SpeakerTalks, "K&onuşmacı - Konuşmalar", "", R::Always,
     "Konuşmacıları verebildikleri konuşmalarla listeler."},
    {Cmd::TalkSpeakers, "&Konuşma - Konuşmacılar", "", R::Always,
     "Konuşmaları onları verebilen konuşmacılarla listeler."},
    {Cmd::SpeakerHistory, "Ko&nuşmacı Geçmişi", "", R::Always,
     "Konuşmacıların cemaatimizde verdiği konuşmaların geçmişini gösterir."},
    {Cmd::TalkHistory, "Konuşma G&eçmişi", "", R::Always,
     "Cemaatimizde verilen konuşmaların geçmişini gösterir."},
    {Cmd::OutgoingHistory, "D&ışarı Giden Konuşmalar Geçmişi", "", R::Always,
     "Biraderlerimizin dışarıda verdiği konuşmaların geçmişini gösterir."},
    {Cmd::YearlyTalks, "Yıllık Konuşmalar &Listesi", "", R::Always,
     "Bir yıl içinde verilen konuşmaları çizelge olarak gösterir."},
    {Cmd::OutgoingNotice, "Dışarı Giden Konuşmacı için Bildiri", "", R::Always,
     "Dışarı giden bir konuşmacıya verilecek bildiriyi hazırlar."},
    {Cmd::IncomingLetter, "Gelen Konuşmacı için Bildiri", "", R::OurCongregationChosen,
     "Gelecek bir konuşmacıya hatırlatma mektubunu hazırlar."},
    {Cmd::ExchangeList, "Konuşmacı Takas Listesi", "", R::Always,
     "Bir cemaatle konuşmacı takasını listeler."},
    {Cmd::BrotherDuties, "Yerel Biraderin Görevleri", "", R::Always,
     "Bir biraderimizin gelecek görevlerini listeler."},
    {Cmd::IncomingSpeakers, "Gelen Konuşmacılar Listesi", "", R::Always,
     "Seçilen haftalarda gelecek konuşmacıları listeler."},
    {Cmd::OutgoingSpeakers, "Giden Konuşmacılar Listesi", "", R::Always,
     "Önümüzdeki haftalarda dışarı gidecek konuşmacıları listeler."},
    {Cmd::ReadersList, "Gözcü Kulesi &Okuyucuları", "", R::AssignReaders,
     "Gözcü Kulesi okuyucularının listesini gösterir."},
    {Cmd::LocalTalkForm, "Yerel Konuşma &Formu", "", R::Always,
     "Seçilen haftaların yerel konuşma formunu gösterir."},
    {Cmd::LocalSpeakers, "Yerel Konuşmacılar", "", R::Always,
     "Cemaatimizin konuşmacılarını listeler."},
    {Cmd::Coordinators, "Konuşma Koordinatörleri", "", R::Always,
     "Cemaatlerin konuşma koordinatörlerini listeler."},
    {Cmd::OpenInvitations, "Yeniden Planlanacak &Davetler", "", R::Always,
     "Yerine başka biri konuşan ve henüz yeniden planlanmayan davetli konuşmacıları listeler."},
    {Cmd::TitleFont, "&Başlık", "", R::Always, "Program başlığının yazı tipini seçer."},
    {Cmd::DateFont, "&Tarih", "", R::Always, "Program tarihlerinin yazı tipini seçer."},
    {Cmd::TalkFont, "&Konuşmalar", "", R::Always, "Konuşma başlıklarının yazı tipini seçer."},
    {Cmd::CommentFont, "&Açıklamalar", "", R::Always, "Açıklamaların yazı tipini seçer."},
    {Cmd::SpeakerFont, "Konuşmacılar", "", R::Always, "Konuşmacı isimlerinin yazı tipini seçer."},
    {Cmd::TextFont, "Met&in", "", R::Always, "Başkan ve diğer isimlerin yazı tipini seçer."},
    {Cmd::SmallTextFont, "K&üçük Metin", "", R::Always, "Küçük metnin yazı tipini seçer."},
    {Cmd::ResetFonts, "Varsayılanlar", "", R::Always,
     "Tüm rapor yazı tiplerini varsayılanlarına döndürür."},
    {Cmd::Options, "&Seçenekler", "", R::Always, "Programın seçeneklerini değiştirir."},
    {Cmd::HelpContents, "&Özet", "", R::Always, "Yardımın içindekiler sayfasını açar."},
    {Cmd::HelpIndex, "&İndeks", "", R::Always, "Yardımın dizinini açar."},
    {Cmd::WhatsThis, "Bu &Nedir? Yardımı", "Shift+F1", R::Always,
     "Ardından tıklayacağınız düğme veya menü öğesi hakkında bilgi verir."},
    {Cmd::About, "Quoril H&akkında...", "", R::Always,
     "Programın sürümünü ve veri dizinini gösterir."},
};

} // namespace

CCommandTable::CCommandTable() {
  // Rows are copied in table order with an empty handler, so every command starts disabled until
  // an installer calls SetHandler. PortableText reads "Ctrl+N" the same on every platform, and an
  // empty string gives an empty key sequence.
  for (const CommandText &c : commandTexts)
    commands.push_back({c.id,
                        QString::fromUtf8(c.text),
                        QKeySequence(QString::fromLatin1(c.shortcut), QKeySequence::PortableText),
                        c.rule,
                        QString::fromUtf8(c.whatsThis),
                        {}});
}

// Linear search by id, returning the first match, or nullptr for an unknown id. The pointer points
// into the table's own list of commands.
const Command *CCommandTable::Find(int id) const {
  const auto it =
      std::find_if(commands.begin(), commands.end(), [id](const Command &c) { return c.id == id; });
  return it == commands.end() ? nullptr : &*it;
}

// Replaces any earlier handler, and passing an empty function disables the command again. An
// unknown id changes nothing and returns false, so the caller can tell that the number matched no
// command.
bool CCommandTable::SetHandler(int id, std::function<void()> handler) {
  const auto it =
      std::find_if(commands.begin(), commands.end(), [id](const Command &c) { return c.id == id; });
  if (it == commands.end())
    return false;
  it->handler = std::move(handler);
  return true;
}

// Checks the command under its own rule from the table; an unknown id is disabled.
bool CCommandTable::IsEnabled(int id, const CommandState &state) const {
  const Command *command = Find(id);
  return command && IsEnabled(id, command->rule, state);
}

bool CCommandTable::IsEnabled(int id, EnableRule rule, const CommandState &state) const {
  const Command *command = Find(id);
  // Both a handler and the rule are needed: a ReportShown command is still disabled while a report
  // is shown if no handler was set.
  return command && command->handler && IsAllowed(rule, state);
}

QString CCommandTable::Missing(int id, const CommandState &state) const {
  const Command *command = Find(id);
  // Unknown ids give no text.
  return command ? Missing(id, command->rule, state) : QString();
}

QString CCommandTable::Missing(int id, EnableRule rule, const CommandState &state) const {
  const Command *command = Find(id);
  // A command without a handler can never run, so it gets no text telling the user what to do
  // first. Otherwise the rule's own text is returned, which is empty when the rule allows the
  // command.
  return command && command->handler ? MissingText(rule, state) : QString();
}

// Runs under the command's own rule. It returns false for an unknown id, for a missing handler, or
// for a rule that does not allow the command now.
bool CCommandTable::Run(int id, const CommandState &state) const {
  const Command *command = Find(id);
  return command && Run(id, command->rule, state);
}

bool CCommandTable::Run(int id, EnableRule rule, const CommandState &state) const {
  // A disabled command returns false without calling anything.
  if (!IsEnabled(id, rule, state))
    return false;
  // A copy: the handler may replace itself.
  const std::function<void()> handler = Find(id)->handler;
  handler();
  return true;
}

// Turns a menu text into a plain label by dropping access-key marks and a trailing ASCII ellipsis.
// A doubled && stands for a literal ampersand, while a single & marks the access key.
QString CCommandTable::PlainText(const QString &menuText) {
  QString text = menuText;
  // Doubles are parked on \x01, singles are removed, and the placeholder is turned back: "Ya&zıcı
  // Ayarları..." becomes "Yazıcı Ayarları", and "A&&B" becomes "A&B".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  text.replace(u'\x01', u'&');
  // Only three ASCII dots at the end are chopped; a single ellipsis character, as in the sheet
  // commands' texts, stays.
  if (text.endsWith(QStringLiteral("...")))
    text.chop(3);
  return text;
}
