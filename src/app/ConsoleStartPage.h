#pragma once

struct Settings;

// Tab index at which a console command opens the console: the hospitality
// and readers tabs exist only with their options, so the later tabs move.
// -1 for a command that does not open the console.
int ConsoleStartPage(int commandId, const Settings &settings);
