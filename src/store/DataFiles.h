#pragma once

#include "store/TextId.h"

#include <cstddef>

// Each data file is named by a string-table entry; the ids double as the
// files' identities throughout the store.
namespace DataFile {
constexpr int Congregations = TextId::FileNameCongregations; // cong.dat
constexpr int Speakers = TextId::FileNameSpeakers;           // speakers.dat
constexpr int Extras = TextId::FileNameExtras;               // xtend.dat
constexpr int Talks = TextId::FileNameTalks;                 // talk.dat
constexpr int Topics = TextId::FileNameTopics;               // topic.dat
constexpr int Circuits = TextId::FileNameCircuits;           // circuit.dat
constexpr int Hosts = TextId::FileNameHosts;                 // hospital.dat
constexpr int Weeks = TextId::FileNameWeeks;                 // history.dat
constexpr int Events = TextId::FileNameEvents;               // special.dat
constexpr int Availability = TextId::FileNameAvailability;   // blackout.dat
constexpr int WishList = TextId::FileNameWishList;           // wishlist.dat
constexpr int Substitutions = TextId::FileNameSubstitutions; // subst.dat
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
