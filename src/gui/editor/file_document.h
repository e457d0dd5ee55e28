// The text of an edit window and the file behind it. What the user has not changed is saved byte for byte as it was
// read: every line keeps its own line end, and a file that is not UTF-8 is held as one character per byte.
#pragma once

#include <QTextDocument>

#include <filesystem>

namespace zelsim {

class OwnFileDoc final : public QTextDocument {
public:
    /// An empty document, which goes by this title until it is saved.
    explicit OwnFileDoc(std::string title);
    /// A document on the file that these bytes were read from.
    OwnFileDoc(const std::filesystem::path& file, std::string_view bytes);

    /// Absolute; empty for an untitled document.
    [[nodiscard]] const std::filesystem::path& path() const { return filePath; }
    [[nodiscard]] bool isUntitled() const { return filePath.empty(); }
    [[nodiscard]] const std::string& title() const { return titleText; }
    /// Whether closing would lose text: it was changed, or its file has gone.
    [[nodiscard]] bool needsSaving() const;
    [[nodiscard]] bool isSaved() const { return !isUntitled() && !needsSaving(); }

    [[nodiscard]] std::string bytes() const;
    /// The document takes the new path only when the file was written.
    bool saveAs(const std::filesystem::path& file);

    /// Selects the character in a column of a line, both counted from 0 the way the assembler counts them.
    [[nodiscard]] QTextCursor characterAt(std::size_t line, std::size_t column) const;

private:
    enum class Encoding { Utf8, Utf8WithMark, Latin1 };

    void setPath(const std::filesystem::path& file);
    QString decode(std::string_view bytes);
    [[nodiscard]] QByteArray encode(const QString& text) const;
    void fill(const QString& text);

    std::filesystem::path filePath;
    std::string titleText;
    Encoding encoding = Encoding::Utf8;
    QString usualLineEnd = "\n";
};

} // namespace zelsim
