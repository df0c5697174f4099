#include "snooper/CSnooperDialog.h"

const fw::MessageMap<CSnooperDialog> CSnooperDialog::kMessages{};
