#include "status/CLBFSTRQrepDialog.h"

#include "resources/resource.h"

const fw::MessageMap<CLBFSTRQrepDialog> CLBFSTRQrepDialog::kMessages{
    .commands = {{IDC_CLOSE, BN_CLICKED, &CLBFSTRQrepDialog::OnClose}},
};

bool CLBFSTRQrepDialog::OnInitDialog() {
    DisableCancelButton();
    return true;
}
