/*
 * Implements the console colour class and the two entry points through which a client obtains it
 * and asks whether the server can be unloaded. Setting one colour reads the current attributes,
 * merges in the new bits and writes the word back through SetColor. Failures of the console calls
 * also send a line to the debugger output.
 */
#include "platform/terminal.h"
#include "tintwell/dispatcher.h"

namespace zelsim {

namespace {

constexpr std::string_view noHandle = "Could not get standard output handle\n";

Status fail(std::string_view reason) {
    // If standard output is not open, that is reported in place of the call that failed.
    debuggerOutput(isStandardOutputOpen() ? reason : noHandle);
    return Status::Failed;
}

class ConsoleColor final : public Dispatcher {
public:
    static constexpr Guid classId = consoleColorClassId;

    Status GetCurrentColor(std::uint16_t* pwColor) override {
        const auto attributes = textAttributes();
        if (!attributes)
            return fail("GetConsoleScreenBufferInfo failed\n");
        // Checked after the read, so without a console even a null pointer answers Failed.
        if (!pwColor)
            return Status::NullPointer;
        *pwColor = *attributes;
        return Status::Ok;
    }

    Status SetForegroundColor(std::uint16_t wColor) override { return change(0xF0, wColor & 0x0F); }
    Status SetBackgroundColor(std::uint16_t wColor) override { return change(0x0F, (wColor & 0x0F) << 4); }

    Status SetColor(std::uint16_t wColor) override {
        return setTextAttributes(wColor) ? Status::Ok : fail("SetConsoleTextAttribute failed\n");
    }

private:
    // With attributes 0x17, foreground 4 gives (0x17 & 0xF0) | 0x04 = 0x14.
    Status change(std::uint16_t keptBits, std::uint16_t newBits) {
        std::uint16_t attributes = 0;
        const Status status = GetCurrentColor(&attributes);
        return succeeded(status) ? SetColor((attributes & keptBits) | newBits) : status;
    }
};

} // namespace

} // namespace zelsim

zelsim::Status DllGetClassObject(const zelsim::Guid& classId, const zelsim::Guid& wanted, void** object) {
    return zelsim::getClassObject<zelsim::ConsoleColor>(classId, wanted, object);
}

zelsim::Status DllCanUnloadNow() { return zelsim::canUnloadServer(); }
