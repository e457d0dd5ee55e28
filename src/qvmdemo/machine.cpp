#include "qvmdemo/machine.h"

#include "platform/files.h"

#include <algorithm>
#include <fstream>

namespace zelsim::qvm {
namespace {

using Table = std::vector<Definition> Image::*;

bool hasIndex(const auto& container, int index) { return index >= 0 && index < std::ssize(container); }

QvmError countOf(const QvmMachine& machine, Table table, int& count) {
    if (!machine.program)
        return QvmError::InvalidFormat;
    count = std::ssize(*machine.program.*table);
    return QvmError::None;
}

QvmError nameOf(const QvmMachine& machine, Table table, int index, std::string& name) {
    if (!machine.program)
        return QvmError::InvalidFormat;
    const auto& definitions = *machine.program.*table;
    if (!hasIndex(definitions, index))
        return QvmError::InvalidIndex;
    name = definitions[index].name;
    return QvmError::None;
}

QvmError invoke(QvmMachine& machine, const Native& native, Cell& result, Params params) {
    machine.nativeError = QvmError::None;
    const QvmError fault = catchFault([&] { result = native(machine, params); });
    return fault != QvmError::None ? fault : machine.nativeError;
}

} // namespace

QvmError qvmInit(QvmMachine& machine, std::span<const std::uint8_t> image) {
    machine = {};
    return catchFault([&] {
        const Image& program = machine.program.emplace(image);
        machine.bindings.resize(program.natives.size());
        machine.registered.resize(program.libraries.size());
        machine.heap = program.header.heapStart - program.header.dataOffset;
        machine.stack = machine.stackLimit = program.header.stackTop - program.header.dataOffset;
        machine.nativeCallback = qvmCallNative;
        machine.debugHook = qvmNoDebug;
    });
}

bool qvmLoadProgram(QvmMachine& machine, const std::filesystem::path& fileName) {
    // No more is read than an image can hold, however long the file is.
    std::vector<std::uint8_t> bytes(largestImage);
    std::ifstream file(findFile(fileName), std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), largestImage);
    bytes.resize(file.gcount());
    return qvmInit(machine, bytes) == QvmError::None;
}

QvmError qvmRelease(QvmMachine& machine) {
    if (!machine.program)
        return QvmError::InvalidFormat;
    machine.program.reset();
    machine.bindings.clear();
    machine.registered.clear();
    return QvmError::None;
}

QvmError qvmVersionInfo(const QvmMachine& machine, int* fileVersion, int* machineVersion, int* third) {
    if (!machine.program)
        return QvmError::InvalidFormat;
    const auto report = [](int* out, int value) {
        if (out)
            *out = value;
    };
    report(fileVersion, machine.program->header.fileVersion);
    report(machineVersion, machine.program->header.requiredVersion);
    report(third, 0);
    return QvmError::None;
}

QvmError qvmNameLength(const QvmMachine& machine, int& length) {
    if (!machine.program)
        return QvmError::InvalidFormat;
    length = nameRoom;
    return QvmError::None;
}

QvmError qvmPublicCount(const QvmMachine& machine, int& count) { return countOf(machine, &Image::publics, count); }

QvmError qvmLibraryCount(const QvmMachine& machine, int& count) { return countOf(machine, &Image::libraries, count); }

QvmError qvmGetPublicName(const QvmMachine& machine, int index, std::string& name) {
    return nameOf(machine, &Image::publics, index, name);
}

QvmError qvmGetLibraryName(const QvmMachine& machine, int index, std::string& name) {
    return nameOf(machine, &Image::libraries, index, name);
}

QvmError qvmGetUserWord(const QvmMachine& machine, int index, std::uint16_t& value) {
    if (!hasIndex(machine.userWords, index))
        return QvmError::InvalidIndex;
    value = machine.userWords[index];
    return QvmError::None;
}

QvmError qvmSetUserWord(QvmMachine& machine, int index, std::uint16_t value) {
    if (!hasIndex(machine.userWords, index))
        return QvmError::InvalidIndex;
    machine.userWords[index] = value;
    return QvmError::None;
}

int qvmFindLibrary(const QvmMachine& machine, std::string_view name) {
    if (!machine.program)
        return -1;
    const auto& libraries = machine.program->libraries;
    const auto found = std::ranges::find(libraries, name, &Definition::name);
    return found == libraries.end() ? -1 : static_cast<int>(found - libraries.begin());
}

QvmError qvmRegisterModule(QvmMachine& machine, std::string_view name, const ModuleLookup& lookup) {
    const int library = qvmFindLibrary(machine, name);
    if (library < 0)
        return QvmError::None;
    bool complete = true;
    for (std::size_t i = 0; i < machine.bindings.size(); ++i) {
        const Definition& native = machine.program->natives[i];
        if (static_cast<Cell>(native.value) == library && lookup(native.name, machine.bindings[i]) != QvmError::None)
            complete = false;
    }
    if (!complete)
        return QvmError::NativeNotFound;
    machine.registered[library] = true;
    return QvmError::None;
}

QvmError qvmUnregisterModule(QvmMachine& machine, std::string_view name, const ModuleLookup& lookup) {
    const int library = qvmFindLibrary(machine, name);
    if (Native exit; library >= 0 && machine.registered[library] && lookup("", exit) == QvmError::None) {
        Cell ignored = 0;
        invoke(machine, exit, ignored, {});
    }
    return QvmError::None;
}

QvmError qvmCheckLibraries(const QvmMachine& machine) {
    if (!machine.program)
        return QvmError::InvalidFormat;
    const bool all = std::ranges::all_of(machine.registered, std::identity{});
    return all ? QvmError::None : QvmError::LibraryMissing;
}

QvmError qvmSetCallback(QvmMachine& machine, NativeCallback callback) {
    machine.nativeCallback = std::move(callback);
    return QvmError::None;
}

QvmError qvmSetDebugHook(QvmMachine& machine, DebugHook hook) {
    machine.debugHook = hook ? std::move(hook) : qvmNoDebug;
    return QvmError::None;
}

QvmError qvmCallNative(QvmMachine& machine, Cell index, Cell& result, Params params) {
    if (!hasIndex(machine.bindings, index))
        return QvmError::InvalidIndex;
    if (!machine.bindings[index])
        return QvmError::NativeNotFound;
    return invoke(machine, machine.bindings[index], result, params);
}

int qvmNoDebug(QvmMachine& /*machine*/, DebugEvent /*event*/, Cell /*a*/, Cell /*b*/, std::string_view /*text*/) {
    return 0;
}

QvmError qvmRaiseError(QvmMachine& machine, QvmError code) {
    machine.nativeError = code;
    return QvmError::None;
}

QvmError qvmGetAddr(QvmMachine& machine, Cell address, std::uint8_t*& cell) {
    if (!machine.program)
        return QvmError::InvalidFormat;
    if (!isLiveAddress(address, machine.heap, machine.stack, machine.stackLimit))
        return QvmError::MemoryAccess;
    cell = machine.program->data(address, cellSize);
    return QvmError::None;
}

} // namespace zelsim::qvm
