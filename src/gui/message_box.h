// Modal message boxes. Their text is always plain: it may come from a file or from the user.
#pragma once

#include <string>

class QMessageBox;
class QWidget;

namespace zelsim {

enum class BoxIcon { None, Information, Exclamation, Stop };

/// Every box holds its own program until it is answered. A system-modal one also stays above every other window, of
/// the simulator and the launcher alike, and above those that open after it.
enum class Modality { Application, System };

/// A box with OK. Unlike showWarning, it does not stop a run.
void messageBox(const std::string& caption, const std::string& text, BoxIcon icon = BoxIcon::Exclamation,
                Modality modality = Modality::Application);

/// A box with Yes and No; true for Yes.
bool questionBox(const std::string& caption, const std::string& text, Modality modality = Modality::Application);

enum class Answer { Yes, No, Cancel };
Answer yesNoCancelBox(const std::string& caption, const std::string& text);

/// Widens a box whose text is shorter than its title. Changing its icon or its buttons undoes this.
void makeRoomForTitle(QMessageBox& box);

/// The window that a new dialog belongs over: the dialog that is open, else the main window, else none.
QWidget* dialogParent();

} // namespace zelsim
