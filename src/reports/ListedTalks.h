#pragma once

class CTalkTable;

// How many talks the talk lists show: talks 1 to 150 always, then up to
// the first of slots 150..199 without a title; 200 when none is empty.
int ListedTalkCount(const CTalkTable &talks);
