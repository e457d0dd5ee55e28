/*
 * Takes the file name out of an include line, from left to right with one cursor: keyword, opening
 * quote, name with optional extension, closing quote. Each step answers false once it has recorded
 * an error, and the chain of && in parse then skips the rest.
 */
#include "asm/include_parser.h"

#include "asm/scanner.h"
#include "platform/ascii.h"

namespace zelsim {

namespace {

constexpr std::string_view quotes = "'\"";
// A blank ends a name too, since blanks may stand before the closing quote.
constexpr std::string_view nameEnds = "'\" ";
constexpr std::size_t longestExtension = 3;

class IncludeParser : Scanner {
public:
    IncludeParser(std::string_view line, AssError& errors) : Scanner(line, errors) {}

    std::optional<std::string> parse() {
        if (keyword() && quotedName() && (endsAt(" ") || fail(Text::UnexpectedSourceCharacter)))
            return std::string(name);
        return std::nullopt;
    }

private:
    bool keyword() {
        // Skips the # or $, which isIncludeLine tests for.
        cursor = 1;
        for (const char letter : std::string_view("INCLUDE")) {
            if (toUpper(peek()) != letter) {
                fail(Text::UnexpectedSourceCharacter);
                return fail(Text::IncludeExpected);
            }
            ++cursor;
        }
        return true;
    }

    bool quotedName() {
        skipBlanks();
        if (!take(quotes))
            return giveUp(Text::FilenameExpected);
        const std::size_t start = cursor;
        if (!isLetter(peek()) || !fileName())
            return giveUp(Text::FilenameExpected);
        skipBlanks();
        name = since(start);
        return take(quotes) || giveUp(Text::StringNotClosed);
    }

    bool fileName() {
        while (isLetter(peek()) || isDigit(peek()) || atAnyOf("$%&@:\\_"))
            ++cursor;
        if (take("."))
            return peek() == ' ' || extension();
        return endsAt(nameEnds) || fail(Text::UnexpectedSourceCharacter);
    }

    bool extension() {
        const std::size_t start = cursor;
        while (isLetter(peek()) || peek() == '_') {
            // Tested before a character is accepted: ASM passes, as the quote ends the loop, while
            // the fourth letter of ASMX finds three already taken.
            if (cursor - start == longestExtension)
                return giveUp(Text::ExtensionTooLong);
            // An underscore needs a letter behind it, so A_B passes and AB_ does not.
            const bool wantsLetter = peek() == '_';
            ++cursor;
            if (wantsLetter && !isLetter(peek()))
                return giveUp(Text::UnexpectedInExtension);
        }
        if (cursor == start)
            return giveUp(Text::ExtensionExpected);
        return endsAt(nameEnds) || giveUp(Text::UnexpectedInExtension);
    }

    // A view into the line, which parse copies before it returns.
    std::string_view name;
};

} // namespace

std::optional<std::string> parseInclude(std::string_view line, AssError& errors) {
    return IncludeParser(line, errors).parse();
}

} // namespace zelsim
