// The expression evaluator: turns a text such as $1000+2*COUNT into 32 bits. From loose to tight the operators are
// | and !, ^, &, + and -, and * / \; all are unsigned and wrap. White space ends an expression. An error never stops
// the parse: it is queued, a substitute value is used, and the caller takes the errors afterwards.
#pragma once

#include "core/numbers.h"
#include "core/texts.h"
#include "debug/model_ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelsim {

class Expr {
public:
    struct Error {
        std::string text;
        std::size_t position; ///< Of the offending character, counted from the start of the text.
    };

    virtual ~Expr() = default;

    /// Reads one expression from the very start of the text into `value` and answers the rest of the text.
    std::string_view evaluate(std::string_view source);
    /// Reads one identifier, and the white space around it, into `name` and answers the rest of the text.
    std::string_view identifier(std::string_view source);
    /// Takes the oldest error of the last parse.
    std::optional<Error> nextError();

    std::uint32_t value = 0;
    /// In upper case.
    std::string name;
    /// Of numbers without a prefix. It keeps what the last caller stored.
    Radix radix = Radix::Hexadecimal;

protected:
    // What names and "*" mean; by default the simulator's labels, its models and its program counter.
    virtual std::optional<std::uint16_t> findLabel(std::string_view label);
    /// Widens the value that findLabel found; by default with its sign.
    virtual std::uint32_t labelValue(std::uint16_t found);
    virtual ModelRef modelOfName(std::string_view word);
    virtual std::uint16_t currentAddress();

private:
    struct PendingError {
        Text message;
        std::size_t position;
    };

    void begin(std::string_view source);
    [[nodiscard]] bool atEnd() const { return position >= text.size(); }
    [[nodiscard]] char peek(std::size_t ahead = 0) const;
    void addError(Text message, std::size_t where);
    void refuseCharacter(Text message);

    std::uint32_t operation(std::size_t level);
    std::uint32_t combine(char symbol, std::uint32_t left, std::uint32_t right, std::size_t rightPosition);
    std::uint32_t primary();
    std::uint32_t nestedPrimary();
    std::uint32_t prefixedPrimary();
    std::uint32_t bracketed(char closing, Text missing);
    [[nodiscard]] bool atBareNumber() const;
    std::uint32_t number(Radix base);
    std::uint32_t character();
    std::uint32_t namedValue();
    void readName();

    std::string_view text;
    std::size_t position = 0;
    int depth = 0;
    bool abandoned = false;
    std::vector<PendingError> errors;
    std::size_t errorsTaken = 0;
};

/// The evaluator of the commands and the dialogs.
inline Expr theExpr;

/// Whether a value of the evaluator stands for 16 bits: read as signed, it lies from -32768 to 65535.
constexpr bool fitsInWord(std::uint32_t value) { return value <= 0xFFFF || value >= 0xFFFF8000; }

} // namespace zelsim
