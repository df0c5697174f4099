#pragma once
#include <string>
#include <string_view>

#include "line/Configuration.h"
#include "panel/PanelState.h"

class CCashRegister;

// The printer as its panel shows it: the register's state, and the switches in force wherever
// they were set. What only the printer keeps (the last answer, its own notices, its folder) it adds.
PanelState PanelStateOf(const CCashRegister& cashRegister, const Configuration& config, const Switches& faults);

// A command's answer as the panel shows it: "LBTRSHDR: -8 Brak papieru".
std::wstring PanelAnswer(std::string_view command, int result);
