// The registry of every value that a user can name. The registers, timer words and pins stand in a fixed table; the
// model of a memory byte is made when it is asked for and goes when nothing holds it any more.
#pragma once

#include "core/symbol_table.h"
#include "debug/model_index.h"
#include "debug/ui_model.h"

#include <array>

namespace zelsim {

class UIModelManager {
public:
    UIModelManager();
    ~UIModelManager();

    [[nodiscard]] AUIModel& model(ModelIndex index) const { return *models[static_cast<std::size_t>(index)]; }
    /// Never empty, and always a UIModelMem.
    ModelRef modelOfAddress(std::uint16_t address);
    /// The model with this upper-case name, else the memory byte with this label, else none.
    ModelRef lookup(std::string_view name);
    /// Takes a name, or M or G and an address, off the front of a command's text. Asks for the name when the text is
    /// empty and reports one that it does not know.
    ModelRef modelOfName(std::string_view& text);
    /// The name dialog's answer, which holds until the next call; empty after Cancel.
    std::string_view askName();

    /// Registers a further model for good. When the name is taken, deletes the model and answers null.
    AUIModel* insert(std::unique_ptr<AUIModel> newModel, std::string_view name);

    /// Visits every named model once, in the order of the name table. The function may make and drop models.
    void forEach(const std::function<void(AUIModel&)>& function) const;

    /// Reads a 16-bit value, hexadecimal by default, as AUIModel::setFromText does.
    std::optional<std::uint16_t> readAddress(std::string_view& text) const;
    std::optional<std::uint16_t> readAddress(std::string_view&& text) const { return readAddress(text); }

    void removeAllBreakpoints();

    // Shortcuts for equality breakpoints on the program counter, numbered from 0 to 4.
    void setNumberedBreakpoint(int number, std::string_view text);
    void clearNumberedBreakpoint(int number);
    void showNumberedBreakpoint(int number) const;

    /// Of all models together.
    int breakpointCount = 0;
    /// Set to 1 after an addition and to 0 after a removal; the lists and the count are up to date by then.
    Bit breakpointsChanged;
    /// Set to 1 by removeAllBreakpoints before it removes any.
    Bit allBreakpointsRemoved;
    Bit breakpointHit;
    /// Set to 1 each time that a condition holds, also when its count has not run out.
    Bit breakpointCounted;

private:
    friend class UIModelMem;
    struct Values;

    /// An alias refers to a model that the entry of its primary name owns.
    struct UIModelPointer {
        AUIModel* model;
        std::unique_ptr<AUIModel> owned;
    };

    void addRegisters();
    void addPins();
    void addTimerWords();
    void addEntryModels();
    void add(ModelIndex index, std::unique_ptr<AUIModel> newModel, std::string_view modelNames);
    void remove(std::string_view name) { names.remove(name); }

    std::unique_ptr<Values> values;
    std::array<AUIModel*, modelCount> models{};
    std::vector<std::unique_ptr<AUIModel>> entryModels;
    SymbolTable<UIModelPointer> names;
    std::array<std::optional<std::uint16_t>, 5> numberedBreakpoints;
    std::string typedName;
};

/// While the Machine exists.
inline constinit UIModelManager* theUIModelManager = nullptr;

inline AUIModel& uiModel(ModelIndex index) { return theUIModelManager->model(index); }

} // namespace zelsim
