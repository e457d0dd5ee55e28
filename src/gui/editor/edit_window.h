// The window on one source, include, command or list file. It assembles and executes the text as it stands: text that
// is not saved goes through a copy in a private temporary directory, so that only Save writes the user's file.
#pragma once

#include "gui/editor/edit_view.h"
#include "gui/editor/search.h"
#include "gui/mdi_child.h"
#include "gui/popup_menu.h"

namespace zelsim {

class EditWindow final : public zelsimMDIChild {
public:
    explicit EditWindow(std::unique_ptr<OwnFileDoc> text);
    ~EditWindow() override;

    [[nodiscard]] OwnEditFile& view() const { return static_cast<OwnEditFile&>(*widget()); }
    [[nodiscard]] OwnFileDoc& document() const { return view().file(); }
    [[nodiscard]] PopupMenu popupMenu() const;

    /// Offers to save a changed text.
    [[nodiscard]] bool canClose() override;
    /// Comes to the front with this character selected; line and column count from 0.
    void showCharacter(std::size_t line, std::size_t column);

private:
    void addFileCommands();
    void addEditCommands();
    void closed() override;
    void showTitle();

    [[nodiscard]] bool isCommandFile() const;
    [[nodiscard]] bool isSource() const;
    bool save();
    bool saveAs();
    bool saveTo(const std::filesystem::path& file);
    bool assemble();
    void executeCommands();

    Search search{view()};
};

/// The window that started the last assembly of a temporary copy, as long as it is open.
inline EditWindow* currentEditView = nullptr;

/// Opens a window on a new, untitled text.
EditWindow& openEditor();
/// Brings the file's window to the front, or opens one. Null when the file can not be read.
EditWindow* findOrOpenEditor(const std::filesystem::path& file);
/// The same, with a message when it can not.
void openEditor(const std::filesystem::path& file);

} // namespace zelsim
