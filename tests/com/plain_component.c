// A component in plain C that shares no header with the simulator: it spells out every identifier, slot and width
// itself, so a change that would break other people's components breaks this one. It has no window, one model of each
// kind, and writes down the calls that it gets.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

// The fields take 4 + 2 + 2 + 8 = 16 bytes without padding, which is what lets same() compare with
// memcmp.
typedef struct {
    uint32_t first;
    uint16_t second, third;
    uint8_t rest[8];
} Guid;

// A common type for storing functions of different signatures. A call must cast the slot back to
// the real signature first, as callSink() does.
typedef void (*Slot)(void);
#define SLOT(function) ((Slot)(function))

typedef struct Model Model;

// What an interface pointer points at.
typedef struct {
    // Must stay the first member: a caller reads the table's address from where the interface
    // pointer points.
    const Slot* table;
    // NULL in the faces of the factory and the component, which belong to no model.
    Model* model;
} Face;

struct Model {
    const char* name;
    Guid kind;
    // One face for each interface. They differ in their table but share the model, so a slot
    // function gets from its own face to the others.
    Face value, description, point, enumerator;
    int enumerated;
    int64_t stored;
    // Filled by advise() with a counted reference, which unadvise() or closeModel() gives back.
    Face* sink;
};

enum { Ok = 0, NoMore = 1, NoInterface = INT32_MIN + 4, Cookie = 0x12345678, ModelCount = 5 };

#define FAMILY(first, second)                                                                                          \
    {                                                                                                                  \
        first, second, 0x11CF, { 0xAB, 0x6F, 0x00, 0x00, 0x1B, 0x1C, 0x56, 0xEE }                                      \
    }
static const Guid factoryId = {1, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
static const Guid componentId = FAMILY(0xABA85A40, 0x3349);
static const Guid descriptionId = FAMILY(0x45A4EF60, 0x3349);
static const Guid sinkId = FAMILY(0xF05CA8E0, 0x3348);

// The order matters: create() matches its value tables to it, and changeModel() and closeModel()
// take an index into it.
static Model models[ModelCount] = {
    {.name = "bit", .kind = FAMILY(0x26DF6240, 0x17BF)},   {.name = "byte", .kind = FAMILY(0x2A2CB880, 0x17BF)},
    {.name = "word", .kind = FAMILY(0x2E0B0420, 0x17BF)},  {.name = "long", .kind = FAMILY(0xBD339360, 0x17BF)},
    {.name = "clock", .kind = FAMILY(0xE3E25180, 0x2A3F)},
};
static char calls[1000];
// One count for the whole component. The objects are static, so reaching zero frees nothing and
// matters just to DllCanUnloadNow().
static int references;

static int same(const Guid* a, const Guid* b) { return memcmp(a, b, sizeof *a) == 0; }

// Appends at the terminator, and snprintf cuts the text when the buffer is full. Returning Ok lets
// a slot function end with this call.
static int32_t note(const char* name, const char* call, int64_t number) {
    const size_t used = strlen(calls);
    snprintf(calls + used, sizeof calls - used, "%s.%s(%lld) ", name, call, (long long)number);
    return Ok;
}

static uint32_t addRef(Face* self) { return (void)self, ++references; }
static uint32_t release(Face* self) { return (void)self, --references; }

// Counts a reference for the caller when there is a face. A NULL face clears the out pointer and
// gives NoInterface, so callers pass their condition as the argument.
static int32_t handOut(Face* face, Face** out) {
    *out = face;
    return face ? (addRef(face), Ok) : NoInterface;
}

// A model's faces lead to its description and to the value interface of its own kind; any other
// identifier is refused. The factory and the component have no model and refuse every query.
static int32_t query(Face* self, const Guid* id, Face** out) {
    Model* model = self->model;
    if (model && same(id, &descriptionId))
        return handOut(&model->description, out);
    return handOut(model && same(id, &model->kind) ? &model->value : NULL, out);
}

#define UNKNOWN SLOT(query), SLOT(addRef), SLOT(release)

// Slots 0 to 2 are the IUnknown methods, with Release at 2. This file uses 3 to report a new value
// and 4 to report the end of a model.
static int32_t callSink(Model* model, int slot) { return ((int32_t(*)(Face*))model->sink->table[slot])(model->sink); }

// Type fixes the width and sign of the argument. The log shows the value after that conversion:
// 0x80008090 is noted as 144 by the uint8_t table and as -32624 by the int16_t one.
#define VALUE_TABLE(valueTable, Type)                                                                                  \
    static Type valueTable##Get(Face* self) { return (Type)self->model->stored; }                                      \
    static int32_t valueTable##Set(Face* self, Type value) {                                                           \
        return note(self->model->name, "SetValue", self->model->stored = value);                                       \
    }                                                                                                                  \
    static const Slot valueTable[] = {UNKNOWN, SLOT(valueTable##Get), SLOT(valueTable##Set)}
VALUE_TABLE(int16Table, int16_t);
VALUE_TABLE(uint8Table, uint8_t);
VALUE_TABLE(int32Table, int32_t);
VALUE_TABLE(uint32Table, uint32_t);

static int32_t advise(Face* self, Face* sink, uint32_t* cookie) {
    *cookie = Cookie;
    // Asks the sink for its notify interface through slot 0. The answer goes straight into the
    // model, together with the reference that the query counted.
    return ((int32_t(*)(Face*, const Guid*, Face**))sink->table[0])(sink, &sinkId, &self->model->sink);
}
static int32_t unadvise(Face* self, uint32_t cookie) {
    // The number noted is what the sink's Release returned, so 0 means that this was its last
    // reference. A wrong cookie is noted as -1 and releases nothing.
    return note(self->model->name, "Unadvise", cookie == Cookie ? callSink(self->model, 2) : -1);
}
// The NULL entries hold the places of methods that are not provided and keep advise at index 5 and
// unadvise at 6.
static const Slot pointTable[] = {UNKNOWN, NULL, NULL, SLOT(advise), SLOT(unadvise)};

static int32_t findPoint(Face* self, const Guid* id, Face** out) {
    return handOut(same(id, &sinkId) ? &self->model->point : NULL, out);
}
static Guid kindOf(Face* self) { return self->model->kind; }
// Serves the description table and the component table alike; the component's face has no model
// and so gets the fixed name.
static const char* nameOf(Face* self) { return self->model ? self->model->name : "Plain"; }
static const Slot descriptionTable[] = {UNKNOWN, NULL, SLOT(findPoint), NULL, SLOT(kindOf), SLOT(nameOf)};

static int32_t next(Face* self, uint32_t count, Face** out, const uint32_t* fetched) {
    // Gives one object, and just to a caller that asks for one and passes no counter. The checks
    // come before the increment, so a call with other arguments does not use up the object.
    return count != 1 || fetched || self->model->enumerated++ ? NoMore : handOut(&self->model->value, out);
}
static const Slot enumeratorTable[] = {UNKNOWN, SLOT(next)};

static int32_t setParent(Face* self, const void* parent) { return note(nameOf(self), "SetParentWindow", !!parent); }
static int32_t getWindow(Face* self, void** window) {
    *window = NULL;
    return note(nameOf(self), "GetWindowHandle", 0);
}
static int32_t enumModels(Face* self, Guid kind, Face** out) {
    (void)self;
    for (Model* model = models; model < models + ModelCount; ++model) {
        // Rewinds the enumerator, so that the same static face can be handed out again for another
        // enumeration.
        model->enumerated = 0;
        if (same(&kind, &model->kind))
            return handOut(&model->enumerator, out);
    }
    return NoInterface;
}
static const Slot componentTable[] = {UNKNOWN, SLOT(setParent), SLOT(getWindow), SLOT(nameOf), SLOT(enumModels)};

static int32_t create(Face* self, const Face* outer, const Guid* id, Face** out) {
    (void)self;
    static Face component = {componentTable, NULL};
    // In the order of `models`: bit and word share the 16-bit table, while clock alone is unsigned
    // with 32 bits.
    const Slot* valueTables[ModelCount] = {int16Table, uint8Table, int16Table, int32Table, uint32Table};
    for (Model* model = models; model < models + ModelCount; ++model) {
        model->value = (Face){valueTables[model - models], model};
        model->description = (Face){descriptionTable, model};
        model->point = (Face){pointTable, model};
        model->enumerator = (Face){enumeratorTable, model};
    }
    // Refuses an outer object and any identifier but the component's. Each successful call hands
    // out the same static component.
    return handOut(!outer && same(id, &componentId) ? &component : NULL, out);
}
static const Slot factoryTable[] = {UNKNOWN, SLOT(create)};

int32_t DllGetClassObject(const Guid* classId, const Guid* id, Face** out) {
    (void)classId;
    static Face factory = {factoryTable, NULL};
    return handOut(same(id, &factoryId) ? &factory : NULL, out);
}

// 0 is Ok and means that the library may go; any outstanding reference gives 1.
int32_t DllCanUnloadNow(void) { return references != 0; }

// What the test does to the component.

const char* takeCalls(void) {
    // A copy, because the log is emptied before returning. The text holds until the next call.
    static char taken[sizeof calls];
    memcpy(taken, calls, sizeof calls);
    calls[0] = 0;
    return taken;
}

// Stores without a note, so the log keeps to calls from outside. The model must have a sink.
int32_t changeModel(int index, int64_t value) {
    models[index].stored = value;
    return callSink(&models[index], 3);
}

int32_t closeModel(int index) {
    const int32_t status = callSink(&models[index], 4);
    // Gives back the sink's reference once it has accepted the end. The stored pointer is not
    // cleared, so the model must not call its sink after this.
    return status != Ok ? status : callSink(&models[index], 2);
}
