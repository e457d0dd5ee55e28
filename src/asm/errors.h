// The errors of an assembly in the order found, and at most one fatal error that ends it. Every line has a budget of
// errors, so that one mistake does not flood the listing with its consequences.
#pragma once

#include "core/texts.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelsim {

struct AssErrorRecord {
    std::size_t column = 0; // From 0, with tabs expanded.
    std::size_t line = 0;   // From 0, within its own file.
    std::string fileName;   // The path at which the source or include file was found.
    std::string message;
};

class AssError {
public:
    /// What is added from here on belongs to this line. The name must outlive the line.
    void beginLine(std::string_view fileName, std::size_t line);
    void add(std::size_t column, std::string message);
    void add(std::size_t column, Text message) { add(column, loadString(message)); }
    /// Adds an error and closes the line.
    void addLast(std::size_t column, Text message);
    /// The line accepts no further errors.
    void closeLine() { lineBudget = 0; }
    /// Forgets all errors but the fatal one.
    void clear();

    [[nodiscard]] const std::vector<AssErrorRecord>& all() const { return records; }
    [[nodiscard]] std::span<const AssErrorRecord> ofLine() const { return std::span(records).subspan(lineMark); }

    /// Only the first fatal error is kept.
    void setFatal(std::string text);
    [[nodiscard]] const std::optional<std::string>& fatalText() const { return fatal; }

private:
    static constexpr int errorsPerLine = 10;

    std::vector<AssErrorRecord> records;
    std::optional<std::string> fatal;
    std::string_view currentFile;
    std::size_t currentLine = 0;
    std::size_t lineMark = 0;
    int lineBudget = errorsPerLine;
};

} // namespace zelsim
