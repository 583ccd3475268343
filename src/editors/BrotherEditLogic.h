#pragma once

#include "store/BrotherFields.h"

#include <QString>

#include <cstdint>

class CQrDoc;
class CBrotherListLogic;

// What the editor's fields and check boxes hold.
struct BrotherFields : BrotherTexts {
  QString note;
  bool elder = false;
  bool servant = false;
};

// The brother editor without widgets: loading a brother into working
// copies, the button texts, the checks before a save, the save with its
// duplicate question, the step to the next or previous row of the owning
// list and the deletion. The editor changes the document itself.
class CBrotherEditLogic {
public:
  // What the fields take while typing: what each record field holds; the
  // names only what a save keeps.
  struct Widths {
    static constexpr int Name = FieldInfo(BrotherField::FirstName).maxLength;
    static constexpr int Address1 = int(FieldInfo(BrotherField::Address1).Capacity());
    static constexpr int Address2 = int(FieldInfo(BrotherField::Address2).Capacity());
    static constexpr int Phone = int(FieldInfo(BrotherField::Phone1).Capacity());
    static constexpr int Email = int(FieldInfo(BrotherField::Email).Capacity());
    static constexpr int Note = sizeof SpeakerExtraRecord::note - 1;
  };
  // First and last name together longer than this shorten the first name.
  static constexpr int LongName = 35;

  enum class SaveResult { Refused, NotStored, Stored };

  // fixedCongregation: the congregation of a new brother; when set, the
  // congregation cannot be chosen.
  CBrotherEditLogic(CQrDoc &doc, CBrotherListLogic &list, std::uint16_t fixedCongregation);

  // The brother of the list's selected row, or a new brother.
  void Load(bool newBrother);
  bool IsNew() const { return newBrother; }
  // His index position; -1 for a new brother.
  int SpeakerIndex() const;
  std::uint16_t Key() const { return record.key; }
  BrotherFields Fields() const;

  std::uint16_t CongregationKey() const { return congregationKey; }
  void SetCongregationKey(std::uint16_t key) { congregationKey = key; }
  bool CongregationChoosable() const { return fixedCongregation == 0; }
  bool Suspended() const { return suspended; }
  void SetSuspended(bool on) { suspended = on; }
  const SpeakerRecord &Record() const { return record; }
  // His talk set as the talks dialog left it; stored with the next save.
  void SetTalks(const TalkSet &talks) { record.talks = talks; }

  QString CongregationText() const;
  QString TalksText() const;
  QString AvailabilityText() const;
  // Availability exists for a stored brother only.
  bool AvailabilityOffered() const { return !newBrother && record.key != 0; }

  // Checks, then stores; Refused keeps the dialog as it is, NotStored (a
  // duplicate the user did not want to replace) too.
  SaveResult Save(const BrotherFields &fields);
  // After a save: the list's row step rows away, loaded.
  void Step(int step);
  // Asks first; true when he was deleted.
  bool Delete();

  // The typing rules of the name fields.
  static bool AutoCapApplies(const QString &languageCode, bool autoCap);
  // The text with its first letter a..z made upper case.
  static QString Capitalised(const QString &text);
  // The first name to keep when both names are too long together.
  static QString ShortFirstName(const QString &first, const QString &last);

private:
  bool Validate(const BrotherFields &fields) const;
  void Collect(const BrotherFields &fields, SpeakerRecord &rec, SpeakerExtraRecord &extra) const;
  SaveResult SaveNew(SpeakerRecord &rec, const SpeakerExtraRecord &extra);
  SaveResult SaveExisting(SpeakerRecord &rec, const SpeakerExtraRecord &extra);
  // After a save: the list follows the new order and the editor shows him.
  void Settle(std::uint16_t key, bool nameChanged);

  CQrDoc &doc;
  CBrotherListLogic &list;
  std::uint16_t fixedCongregation = 0;
  bool newBrother = false;
  SpeakerRecord record{};
  SpeakerExtraRecord extra{};
  std::uint16_t congregationKey = 0;
  bool suspended = false;
};
