// The host interface of the QVM abstract machine. A host loads a compiled script into a machine record, registers the
// modules that hold the script's native functions, and runs the main entry or a public function. Scripts are not
// trusted: whatever one holds or does, the outcome is an error code.
#pragma once

#include "qvmdemo/image.h"

#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

namespace zelsim::qvm {

struct QvmMachine;

/// A native's parameter block on the machine's stack: cell 0 is the number of argument bytes, the arguments follow.
class Params {
public:
    /// A block without arguments.
    Params() = default;
    Params(Image& image, UCell address) : image(&image), address(address) {}

    Cell operator[](UCell index) const { return image ? image->load(address + index * cellSize) : 0; }
    [[nodiscard]] UCell count() const { return static_cast<UCell>((*this)[0]) / cellSize; }

private:
    Image* image = nullptr;
    UCell address = 0;
};

enum class DebugEvent : std::uint16_t {
    File = 0,          ///< a: the record's value; text: the name
    Line = 1,          ///< a: the line; b: the file's value
    Symbol = 2,        ///< a: the address; b: the two flag bytes; text: the name
    StackReleased = 3, ///< a: the new stack pointer
    Return = 5,
    ReturnToHost = 6,
};

using Native = std::function<Cell(QvmMachine&, Params)>;
using NativeCallback = std::function<QvmError(QvmMachine&, Cell index, Cell& result, Params)>;
using DebugHook = std::function<int(QvmMachine&, DebugEvent, Cell a, Cell b, std::string_view text)>;
/// Finds a module's function, or answers NativeNotFound. The empty name stands for the module's exit function.
using ModuleLookup = std::function<QvmError(std::string_view name, Native& function)>;

struct QvmMachine {
    std::optional<Image> program;
    /// One for each of the program's natives, empty until it is bound.
    std::vector<Native> bindings;
    /// One for each of the program's libraries.
    std::vector<bool> registered;
    NativeCallback nativeCallback;
    DebugHook debugHook;
    std::array<std::uint16_t, 4> userWords{};
    Cell currentLine = 0;
    Cell currentFile = 0;
    QvmError nativeError = QvmError::None;
    /// While a native runs, these four are the registers of its caller.
    Cell savedIp = 0;
    Cell savedFrame = 0;
    Cell heap = 0;
    Cell stack = 0;
    Cell stackLimit = 0;
    /// A run that needs more instructions ends with StepLimit. Set it after loading, for scripts that may never end.
    std::uint64_t stepLimit = std::numeric_limits<std::uint64_t>::max();
};

/// Loads the bytes of a script file, of which the machine keeps its own copy.
QvmError qvmInit(QvmMachine& machine, std::span<const std::uint8_t> image);
/// False when the file can not be read or qvmInit refuses it.
bool qvmLoadProgram(QvmMachine& machine, const std::filesystem::path& fileName);
QvmError qvmRelease(QvmMachine& machine);

/// Each pointer may be null.
QvmError qvmVersionInfo(const QvmMachine& machine, int* fileVersion, int* machineVersion, int* third);
/// The room for a name with its terminator.
QvmError qvmNameLength(const QvmMachine& machine, int& length);
QvmError qvmPublicCount(const QvmMachine& machine, int& count);
QvmError qvmLibraryCount(const QvmMachine& machine, int& count);
QvmError qvmGetPublicName(const QvmMachine& machine, int index, std::string& name);
QvmError qvmGetLibraryName(const QvmMachine& machine, int index, std::string& name);
QvmError qvmGetUserWord(const QvmMachine& machine, int index, std::uint16_t& value);
QvmError qvmSetUserWord(QvmMachine& machine, int index, std::uint16_t value);

/// The library's index, or -1.
int qvmFindLibrary(const QvmMachine& machine, std::string_view name);
/// Binds the natives of the library `name`, if the program has it. The library is registered once all are found.
QvmError qvmRegisterModule(QvmMachine& machine, std::string_view name, const ModuleLookup& lookup);
/// Calls the exit function of a registered module. Its natives stay bound.
QvmError qvmUnregisterModule(QvmMachine& machine, std::string_view name, const ModuleLookup& lookup);
QvmError qvmCheckLibraries(const QvmMachine& machine);

QvmError qvmSetCallback(QvmMachine& machine, NativeCallback callback);
QvmError qvmSetDebugHook(QvmMachine& machine, DebugHook hook);
/// The default native callback and the default debug hook.
QvmError qvmCallNative(QvmMachine& machine, Cell index, Cell& result, Params params);
int qvmNoDebug(QvmMachine& machine, DebugEvent event, Cell a, Cell b, std::string_view text);

/// For natives: the run ends with `code` when the native returns.
QvmError qvmRaiseError(QvmMachine& machine, QvmError code);
/// For natives: the host's pointer to a cell in the data, on the heap or on the stack.
QvmError qvmGetAddr(QvmMachine& machine, Cell address, std::uint8_t*& cell);

/// Whether an address lies below the stack's top and outside the free gap between heap and stack.
constexpr bool isLiveAddress(Cell address, Cell heap, Cell stack, Cell stackLimit) {
    return address >= 0 && address < stackLimit && (address < heap || address >= stack);
}

/// Reports the code's file records and global symbols to the debug hook, without running anything.
QvmError qvmBrowse(QvmMachine& machine);

constexpr int mainEntryIndex = -1;

/// Runs the main entry or the public function `index`. `result` is written on a return to the host and on a halt.
QvmError qvmExec(QvmMachine& machine, Cell& result, int index, std::span<const Cell> arguments = {});

} // namespace zelsim::qvm
