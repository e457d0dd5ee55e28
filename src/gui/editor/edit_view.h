// The text area of an edit window: plain text in the application's font, with tab stops every eight columns.
#pragma once

#include "core/values.h"
#include "core/watcher.h"
#include "gui/editor/file_document.h"

#include <QPlainTextEdit>

#include <memory>

namespace zelsim {

class OwnEditFile final : public QPlainTextEdit {
public:
    explicit OwnEditFile(std::unique_ptr<OwnFileDoc> text);

    [[nodiscard]] OwnFileDoc& file() const { return static_cast<OwnFileDoc&>(*document()); }
    [[nodiscard]] bool hasSelection() const { return textCursor().hasSelection(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyFont();

    Watcher<Bit> fontView;
    /// Those of the longest line when the text was opened, up to the most that a new window is made wide for.
    const int textColumns;
};

} // namespace zelsim
