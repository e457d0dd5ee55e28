/*
 * Drives the console colour object against a pseudo-terminal and checks both the attributes it
 * reports and the escape sequences it writes. Standard output is the terminal end just for the
 * length of a call; what the call wrote is then read from the master end. The attributes outlive a
 * single object, so they are read back through a new one and set to 0x07 again after each test.
 * Further tests call the object through raw table slots, by dispatch number and without a console.
 */
#include "tintwell/server_fixture.h"

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace zelsim {
namespace {

/// Puts another descriptor, or none (-1), in the place of standard output.
class StandardOutput {
public:
    // Flushing first sends report text that is still buffered to the old output, not to the
    // replacement. With -1 the descriptor stays closed, so that the calls under test meet an
    // invalid one.
    explicit StandardOutput(int replacement) {
        std::fflush(stdout);
        if (replacement < 0)
            ::close(STDOUT_FILENO);
        else
            ::dup2(replacement, STDOUT_FILENO);
    }
    ~StandardOutput() {
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        // A write while the descriptor was closed may have set the stream's error flag, which
        // would otherwise stay set for the test report.
        std::clearerr(stdout);
    }

private:
    // Initialised before the constructor body runs, so it still duplicates the original output.
    int saved = ::dup(STDOUT_FILENO);
};

class ConsoleColor : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_EQ(::openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
        color = create();
        ASSERT_TRUE(color);
    }

    void TearDown() override {
        onTerminal([this] { return color->SetColor(0x07); });
        // The object must be released before the base class asks whether the library can be
        // unloaded.
        color = {};
        ::close(terminal);
        ::close(master);
        ServerFixture::TearDown();
    }

    // Only around the call, so that the test's own report stays readable.
    Status onTerminal(const std::function<Status()>& action) const {
        const StandardOutput redirection(terminal);
        return action();
    }

    // Writes a "|" behind the output as an end mark, because reading from a master with nothing to
    // deliver would block. If nothing was written, the result is therefore an empty string. The
    // output itself must not contain a "|".
    [[nodiscard]] std::string takeScreenOutput() const {
        std::string text;
        EXPECT_EQ(::write(terminal, "|", 1), 1);
        for (char c = 0; ::read(master, &c, 1) == 1 && c != '|';)
            text += c;
        return text;
    }

    [[nodiscard]] std::uint16_t current() const {
        std::uint16_t attributes = 0;
        EXPECT_EQ(onTerminal([&] { return create()->GetCurrentColor(&attributes); }), Status::Ok);
        return attributes;
    }

    // Passes the values by position, with no named arguments. What the method returns lands in
    // `result`, where the test can inspect it.
    Status invoke(std::int32_t id, std::vector<Variant> values) {
        DispatchArguments arguments{values.data(), nullptr, static_cast<std::uint32_t>(values.size())};
        const auto dispatch = query<IDispatch>(*color);
        return onTerminal([&] { return dispatch->Invoke(id, {}, 0, invokeMethod, &arguments, &result, {}, {}); });
    }

    // Checks that status and number agree: an unknown name must leave unknownDispatchId. Which of
    // the two was wanted is for the caller to check.
    std::int32_t idOf(const char16_t* name) {
        std::int32_t id = 0;
        const Status status = color->GetIDsOfNames({}, &name, 1, 0, &id);
        EXPECT_EQ(status, id == unknownDispatchId ? Status::UnknownName : Status::Ok);
        return id;
    }

    int master = -1;
    int terminal = -1;
    Ref<IConsoleColor> color;
    Variant result;
};

Variant number(std::int32_t value) { return {.type = VariantType::Int32, .int32 = value}; }

TEST_F(ConsoleColor, KeepsTheAttributesAndShowsThemAsTerminalColours) {
    struct Step {
        Status (IConsoleColor::*method)(std::uint16_t);
        std::uint16_t argument;
        std::uint16_t attributes;
        const char* screen;
    };
    // Each step builds on the attributes left by the one before. The low four bits are the
    // foreground and the next four the background: 0x1F with foreground 4 gives 0x14, then with
    // background 2 gives 0x24. A colour argument is cut to four bits, so 0x35 sets 5, and setting
    // one colour drops the high bits of 0x801F and 0x4003. Those bits are kept by SetColor but do
    // not change the sequence. Red and blue swap places between the two numberings: attribute 4 is
    // shown as 31, attribute 1 as 44.
    const std::vector<Step> steps{
        {&IConsoleColor::SetColor, 0x1F, 0x1F, "\x1B[97;44m"},
        {&IConsoleColor::SetForegroundColor, 4, 0x14, "\x1B[31;44m"},
        {&IConsoleColor::SetBackgroundColor, 2, 0x24, "\x1B[31;42m"},
        {&IConsoleColor::SetColor, 0x801F, 0x801F, "\x1B[97;44m"},
        {&IConsoleColor::SetForegroundColor, 0x35, 0x15, "\x1B[35;44m"},
        {&IConsoleColor::SetColor, 0x4003, 0x4003, "\x1B[36;40m"},
        {&IConsoleColor::SetBackgroundColor, 0x1E, 0xE3, "\x1B[36;103m"},
        {&IConsoleColor::SetColor, 0x07, 0x07, "\x1B[0m"},
    };
    EXPECT_EQ(current(), 0x07);
    for (const Step& step : steps) {
        EXPECT_EQ(onTerminal([&] { return (*color.*step.method)(step.argument); }), Status::Ok);
        EXPECT_EQ(current(), step.attributes);
        EXPECT_EQ(takeScreenOutput(), step.screen);
    }
}

TEST_F(ConsoleColor, AClientInAnotherLanguageFindsTheMethodsInSlotOrder) {
    using Setter = Status (*)(void*, std::uint16_t);
    using Getter = Status (*)(void*, std::uint16_t*);
    void* self = color.get();
    // The first word of the object points to its table of functions. Three slots of IUnknown and
    // four of IDispatch come first, so the object's own methods start at slot 7.
    void** table = *static_cast<void***>(self);
    std::uint16_t attributes = 0;
    // SetColor gives 0x0E, background 1 makes it 0x1E and foreground 3 makes it 0x13. Swapped
    // slots would give another value.
    onTerminal([&] {
        reinterpret_cast<Setter>(table[10])(self, 0x0E);
        reinterpret_cast<Setter>(table[9])(self, 1);
        reinterpret_cast<Setter>(table[8])(self, 3);
        return reinterpret_cast<Getter>(table[7])(self, &attributes);
    });
    EXPECT_EQ(attributes, 0x13);
    // AddRef gives 2 and Release 1, so `color` held the sole reference and the count ends as it
    // began.
    EXPECT_EQ(reinterpret_cast<std::uint32_t (*)(void*)>(table[1])(self), 2U);
    EXPECT_EQ(reinterpret_cast<std::uint32_t (*)(void*)>(table[2])(self), 1U);
}

TEST_F(ConsoleColor, FailsWithADebuggerLineWithoutAConsole) {
    const auto callAllOn = [this](int descriptor) {
        testing::internal::CaptureStderr();
        std::vector<Status> statuses;
        {
            // Restored before the expectation below, so that a failure is reported on the real
            // output.
            const StandardOutput redirection(descriptor);
            std::uint16_t attributes = 0;
            statuses = {color->GetCurrentColor(&attributes), color->SetForegroundColor(1), color->SetBackgroundColor(1),
                        color->SetColor(1)};
        }
        EXPECT_THAT(statuses, testing::Each(Status::Failed));
        return testing::internal::GetCapturedStderr();
    };
    const std::string noBuffer = "GetConsoleScreenBufferInfo failed\n";
    const std::string noHandle = "Could not get standard output handle\n";
    const int file = ::creat("output", 0600);
    // A plain file is a valid handle but no console. The getter and the two single-colour setters
    // fail while reading the current attributes; SetColor needs no reading and fails at its own
    // step.
    EXPECT_EQ(callAllOn(file), noBuffer + noBuffer + noBuffer + "SetConsoleTextAttribute failed\n");
    ::close(file);
    EXPECT_EQ(callAllOn(-1), noHandle + noHandle + noHandle + noHandle);
    EXPECT_EQ(std::filesystem::file_size("output"), 0U);
    // The failed calls must not have changed the attributes.
    EXPECT_EQ(current(), 0x07);
}

TEST_F(ConsoleColor, IsCalledByNameAndByNumber) {
    EXPECT_EQ(idOf(u"GetCurrentColor"), 1);
    // Names are matched without regard to case, but have to be complete, as the shortened name
    // below shows.
    EXPECT_EQ(idOf(u"setforegroundCOLOR"), 2);
    EXPECT_EQ(idOf(u"SetBackgroundColor"), 3);
    EXPECT_EQ(idOf(u"SetColor"), 4);
    EXPECT_EQ(idOf(u"SetColo"), unknownDispatchId);

    Variant variable{.type = VariantType::Double, .real = 2.0};
    EXPECT_EQ(invoke(4, {number(0x801F)}), Status::Ok);
    EXPECT_EQ(current(), 0x801F);
    EXPECT_EQ(invoke(2, {{.type = VariantType::UInt16, .uint16 = 4}}), Status::Ok);
    // This argument holds the address of another variant, which has to be followed and its 2.0
    // converted to 2. Together with foreground 4 from the call before, that turns 0x801F into
    // 0x24.
    EXPECT_EQ(invoke(3, {{.type = static_cast<VariantType>(0x400C), .address = &variable}}), Status::Ok);
    EXPECT_EQ(invoke(1, {}), Status::Ok);
    EXPECT_EQ(result.type, VariantType::UInt16);
    EXPECT_EQ(result.uint16, 0x24);

    const auto type = receive<ITypeDescription>([this](auto out) { return color->GetTypeInfo(0, 0, out); });
    EXPECT_STREQ(type->GetTypeLibrary()->self.name, "TINTWELLLib");
}

TEST_F(ConsoleColor, RefusesWrongCallsByNumber) {
    EXPECT_EQ(invoke(5, {number(1)}), Status::MemberNotFound);
    EXPECT_EQ(invoke(4, {}), Status::BadParameterCount);
    EXPECT_EQ(invoke(1, {number(1)}), Status::BadParameterCount);
    EXPECT_EQ(invoke(4, {Variant{}}), Status::TypeMismatch);
    // The parameter has 16 bits, so 0x10000 is the first value too large and -1 is just below the
    // range. Both are refused rather than cut.
    EXPECT_EQ(invoke(4, {number(0x10000)}), Status::Overflow);
    EXPECT_EQ(invoke(4, {number(-1)}), Status::Overflow);
    EXPECT_EQ(takeScreenOutput(), "");

    DispatchArguments none;
    DispatchFailure failure;
    // A failure inside the method, unlike a malformed call, comes back as Exception, with the
    // method's own status in the failure record. The output is closed inside the lambda so that
    // the expectations can still print.
    const auto failing = [&] {
        const StandardOutput closed(-1);
        return color->Invoke(1, {}, 0, invokeMethod, &none, nullptr, &failure, nullptr);
    };
    EXPECT_EQ(failing(), Status::Exception);
    EXPECT_EQ(failure.status, Status::Failed);
}

} // namespace
} // namespace zelsim
