/*
 * Holds the fixed layout of the main panel: three groups, each a list of buttons in their order. A
 * plain button carries an id, a caption, a command and an enable rule that defaults to Always. A
 * pop-up button carries command 0 and a list of items, each with a text id and a command. The
 * layout is built once, on the first call to PanelGroups, and shared from then on.
 */
#include "app/PanelLayout.h"

#include "app/CommandIds.h"
#include "store/TextId.h"

namespace {

using R = EnableRule;

std::vector<PanelGroup> BuildGroups() {
  // Button ids become keys in CMainPanel's button and pop-up tables and part of object names, so
  // they must be unique across all groups.
  const auto button = [](int id, const char *text, int command, R rule = R::Always) {
    return PanelButton{id, QString::fromUtf8(text), command, rule, {}};
  };
  const auto popup = [](int id, const char *text, std::vector<PanelMenuItem> items) {
    // A non-empty item list is what marks a pop-up; its command 0 and Always rule are never used
    // for enabling or emitting.
    return PanelButton{id, QString::fromUtf8(text), 0, R::Always, std::move(items)};
  };
  // Group order gives the panel's left-to-right column order, and button order gives the
  // top-to-bottom order within a column.
  return {
      {QStringLiteral("Listeler ve Raporlar"),
       {
           button(122, "Şu anki Program", Cmd::Programme),
           button(130, "Konuşmacı - Konuşmalar", Cmd::SpeakerTalks),
           button(131, "Konuşma - Konuşmacılar", Cmd::TalkSpeakers),
           popup(128, "Konuşmacıya Not",
                 {{TextId::OutgoingSpeakerNotice, Cmd::OutgoingNotice},
                  {TextId::IncomingSpeakerLetter, Cmd::IncomingLetter}}),
           popup(119, "Görev Listeleri",
                 {{TextId::SpeakerExchangeList, Cmd::ExchangeList},
                  {TextId::LocalBrotherDuties, Cmd::BrotherDuties},
                  {TextId::InvitedListIncomingSpeakers, Cmd::IncomingSpeakers},
                  {TextId::OutgoingSpeakersList, Cmd::OutgoingSpeakers}}),
           button(132, "Yıllık Konuşmalar Listesi", Cmd::YearlyTalks),
           popup(129, "Geçmişi Görüntüle",
                 {{TextId::SpeakerHistory, Cmd::SpeakerHistory},
                  {TextId::LocalTalkHistory, Cmd::TalkHistory},
                  {TextId::OutgoingTalkHistory, Cmd::OutgoingHistory}}),
       }},
      {QStringLiteral("Program"),
       {
           button(117, "Özet", Cmd::Summary),
           button(115, "Yerel Konuşmalar", Cmd::LocalTalks),
           button(124, "Dışarı Giden Konuşmacılar", Cmd::Outgoing),
           button(125, "Başkanlık Eden", Cmd::Chairmen),
           button(126, "Kalacak Yer", Cmd::Hospitality, R::ScheduleHosts),
           button(127, "Okuyucular", Cmd::Readers, R::AssignReaders),
           button(110, "Programdan Çıkış", Cmd::Exit),
       }},
      {QStringLiteral("Giriş ve Düzenleme"),
       {
           button(109, "Cemaatler", Cmd::Congregations),
           button(114, "Biraderler", Cmd::Brothers),
           button(121, "Cemaatimiz", Cmd::OurCongregation, R::CongregationsPresent),
           button(123, "İstek Listesi", Cmd::WishList),
           button(118, "Çevreler", Cmd::Circuits),
           button(120, "Konuşmalar", Cmd::Talks),
           button(116, "Geçmişi Düzenle", Cmd::EditHistory, R::OurCongregationChosen),
       }},
  };
}

} // namespace

const std::vector<PanelGroup> &PanelGroups() {
  // A function-local static is initialised once, so every caller gets the same vector for the life
  // of the program.
  static const std::vector<PanelGroup> groups = BuildGroups();
  return groups;
}
