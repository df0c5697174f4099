#include "sale/CLBTRXEND1dialog.h"

#include "resources/resource.h"

const fw::MessageMap<CLBTRXEND1dialog> CLBTRXEND1dialog::kMessages{
    .commands = {{IDC_CLOSE, BN_CLICKED, &CLBTRXEND1dialog::OnClose}},
};
