// Commands and strings that the framework layer itself knows by number; the program's
// resources use the same numbers.
#pragma once

#define IDM_APP_EXIT                    57665
#define IDM_HELP_FINDER                 57667
#define IDM_CONTEXT_HELP                57669
#define IDM_HELP                        57670
#define IDM_DEFAULT_HELP                57671

// The text of the help commands, read from the program's string table.
#define IDS_HELP_UNAVAILABLE            61700
