/*
 * Reads from the store the title, telephones and e-mail of one speaker and of the talk coordinator
 * of a congregation, and decides which texts the card shows and which may be copied. When no
 * congregation key is given, the speaker's own congregation is used, so a card for a speaker alone
 * still gets a caption and a coordinator.
 */
#include "pickers/ContactCardLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

namespace {

// E-mail texts shorter than 6 characters are not shown in the field.
constexpr int ShortestShownEmail = 6;

} // namespace

CContactCardLogic::CContactCardLogic(const CQrDoc &doc, std::uint16_t speakerKey,
                                     std::uint16_t congregationKey) {
  const CSpeakerTable &speakers = doc.Speakers();
  // Key 0 skips the look-up and gives index -1.
  const int i = speakerKey != 0 ? speakers.SpeakerIndexOfKey(speakerKey) : -1;
  if (speakers.IsValidIndex(i)) {
    if (congregationKey == 0)
      congregationKey = speakers.Entry(i).congregationKey;
    speaker.title = u' ' + LoadText(TextId::Speaker) + QStringLiteral(" - ") +
                    speakers.SpeakerName(i, 0) + u' ';
    FillFields(speaker, doc.SpeakerPhonesOfKey(speakerKey, speaker.texts));
  }
  std::uint16_t coordinatorKey = 0;
  if (congregationKey != 0) {
    caption = doc.Congregations().CongregationNameByKey(congregationKey, false);
    coordinatorKey = doc.Congregations().TalkCoordinatorOf(congregationKey);
  }
  if (coordinatorKey != 0) {
    coordinator.title = u' ' + LoadText(TextId::PublicTalkCoordinator) + QStringLiteral(" - ") +
                        speakers.SpeakerNameByKey(coordinatorKey, 0) + u' ';
    FillFields(coordinator, doc.SpeakerPhonesOfKey(coordinatorKey, coordinator.texts));
  }
}

void CContactCardLogic::FillFields(Person &person, int count) {
  // Only the first count telephones are shown; with count 2, fields 0 and 1 are filled and field 2
  // stays empty.
  for (int f = 0; f < 3; ++f)
    if (count > f)
      person.fields[std::size_t(f)] = person.texts[std::size_t(f)];
  // The e-mail does not depend on count, and this length rule differs from IsMailAddress: a
  // 5-character text with an at sign is not shown here, yet CopyOffer would offer it.
  if (person.texts[3].size() >= ShortestShownEmail)
    person.fields[3] = person.texts[3];
}

bool CContactCardLogic::IsMailAddress(const QString &text) {
  return text.size() > 3 && text.contains(u'@');
}

QString CContactCardLogic::CopyOffer(bool ofCoordinator) const {
  const QString &email = (ofCoordinator ? coordinator : speaker).texts[3];
  return IsMailAddress(email) ? email : QString();
}

QString CContactCardLogic::CopyButtonText(const QString &address) {
  return FormatText2(address, TextId::CopyNamed);
}
