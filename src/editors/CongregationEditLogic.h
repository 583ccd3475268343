#pragma once

#include "store/CongregationFields.h"

#include <QString>

#include <array>
#include <cstdint>

class CQrDoc;
class CCongregationListLogic;

// What the congregation editor's fields hold; days count from Monday (0)
// to Sunday (6).
struct CongregationFields : CongregationTexts {
  int dayOdd = 6;
  int dayEven = 6;
};

// The congregation editor without widgets: loading a congregation into a
// working copy, the button texts and which buttons show, the checks and
// the save with its duplicate question, the step to the next or previous
// congregation and the deletion. The editor changes the document itself.
class CCongregationEditLogic {
public:
  // What the fields take while typing.
  struct Widths {
    static constexpr int Name = int(FieldInfo(CongregationField::Name).Capacity());
    static constexpr int Address = int(FieldInfo(CongregationField::HallAddress1).Capacity());
    static constexpr int Phone = int(FieldInfo(CongregationField::Phone1).Capacity());
    static constexpr int Time = int(FieldInfo(CongregationField::MeetingTimeOdd).Capacity());
    static constexpr int MapFile = sizeof CongregationRecord::mapFile - 1;
  };
  enum class SaveResult { Refused, NotStored, Stored };
  enum Role { EldersCoordinator = 1, TalkCoordinator = 2, Secretary = 3 };

  // fixedKey: when set, only that congregation is shown (our own).
  CCongregationEditLogic(CQrDoc &doc, CCongregationListLogic &list, bool newCongregation,
                         std::uint16_t fixedKey);

  // The congregation of the list's selected row (or the fixed one).
  void Load();
  bool IsNew() const { return newCongregation; }
  bool IsFixed() const { return fixedKey != 0; }
  int Position() const { return position; }
  const CongregationRecord &Record() const { return record; }
  CongregationFields Fields() const;

  static QString DayText(int day);
  static int NextDay(int day) { return (day + 1) % 7; }
  // Stored day byte from a day counted from Monday, and back.
  static std::uint8_t StoredDay(int day) { return std::uint8_t(day < 6 ? day + 1 : 0); }
  static int ShownDay(std::uint8_t stored);

  int BrotherCount() const { return brotherCount; }
  // Counts the congregation's brothers again (after the brothers list).
  void RefreshBrotherCount();
  // Around an editor of brothers (the brothers list): a brother may be
  // deleted there and his key given to the next new one, so afterwards the
  // role keys are taken from the store again; a role chosen here and not
  // saved yet stays while its brother is still the same one.
  void BrothersEditing();
  void BrothersEdited();
  bool DetailsShown() const { return !newCongregation; }
  bool RolesShown() const { return !newCongregation && BrotherCount() != 0; }
  bool NavigationShown() const { return !newCongregation && fixedKey == 0; }
  QString RoleText(int role) const;
  std::uint16_t RoleKey(int role) const;
  void SetRoleKey(int role, std::uint16_t speakerKey);
  QString CircuitText() const;
  // 0 for none; stored with the next save.
  void SetCircuitKey(std::uint16_t key) { record.circuitKey = key; }
  QString BrothersText() const;
  // Apply shows while the name holds more than two characters.
  static bool ApplyShown(const QString &name) { return name.size() > 2; }
  // False, with a message, when the name does not fit the record.
  bool SetMapFile(const QString &fileName);

  // The name before its first space is empty: no save, and the brothers
  // button asks for a name.
  static bool NameMissing(const QString &name) { return name.section(u' ', 0, 0).isEmpty(); }
  SaveResult Save(const CongregationFields &fields);
  // After a save: the congregation step rows away, wrapping, loaded.
  void Step(int step);
  // Asks first; true when it was deleted.
  bool Delete();

private:
  bool Validate(const CongregationFields &fields) const;
  void Collect(const CongregationFields &fields, CongregationRecord &rec) const;
  SaveResult SaveNew(CongregationRecord &rec);
  // Role keys that name no brother are cleared.
  void DropStaleRoles(CongregationRecord &rec) const;
  // By role number (0 unused), as the congregation's index entry holds them.
  std::array<std::uint16_t, 4> StoredRoleKeys() const;
  // The list and the editor follow the stored congregation.
  void Settle(std::uint16_t key);

  CQrDoc &doc;
  CCongregationListLogic &list;
  bool newCongregation = false;
  std::uint16_t fixedKey = 0;
  int position = -1;
  CongregationRecord record{};
  int brotherCount = 0;
  // Role by role, while an editor of brothers runs: the stored key and the
  // name of the brother the working copy names.
  std::array<std::uint16_t, 4> storedRoles{};
  std::array<QString, 4> roleNames;
};
