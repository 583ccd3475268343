#pragma once

#include <cstddef>

// Each data file is named by a string-table entry; the ids double as the
// files' identities throughout the store.
namespace DataFile {
constexpr int Congregations = 1296; // cong.dat
constexpr int Speakers = 1244;      // speakers.dat
constexpr int Extras = 1114;        // xtend.dat
constexpr int Talks = 1187;         // talk.dat
constexpr int Topics = 1188;        // topic.dat
constexpr int Circuits = 1186;      // circuit.dat
constexpr int Hosts = 1190;         // hospital.dat
constexpr int Weeks = 1189;         // history.dat
constexpr int Events = 1116;        // special.dat
constexpr int Availability = 1115;  // blackout.dat
constexpr int WishList = 1185;      // wishlist.dat
constexpr int Substitutions = 1360; // subst.dat
} // namespace DataFile

// Record sizes on disk (and of the in-memory entries).
namespace RecordSize {
constexpr std::size_t Congregation = 256;
constexpr std::size_t CongregationIndex = 84;
constexpr std::size_t Speaker = 256;
constexpr std::size_t SpeakerIndex = 82;
constexpr std::size_t Extra = 128;
constexpr std::size_t OldExtra = 96; // extend.dat
constexpr std::size_t Talk = 154;
constexpr std::size_t Topic = 48;
constexpr std::size_t Circuit = 32;
constexpr std::size_t Host = 32;
constexpr std::size_t Week = 64;
constexpr std::size_t Event = 144;
constexpr std::size_t Availability = 8;
constexpr std::size_t WishList = 96;
constexpr std::size_t LocalSpeaker = 6;
constexpr std::size_t Substitution = 16;
} // namespace RecordSize
