#pragma once

#include <optional>

class QDialog;
class QDialogButtonBox;

namespace zelsim {

/// The row "OK" (default), "Cancel" and, with a help context, "&Help", for the dialog to put in its layout. OK calls
/// the dialog's `accept`, which may refuse.
QDialogButtonBox* dialogButtons(QDialog& dialog, std::optional<unsigned> helpContext = std::nullopt);

} // namespace zelsim
