// An outer object in plain C, as a client in another language makes one: its table of functions has no C++ type
// information in front of it. It counts its references and answers NotImplemented for every interface.
#include <stdint.h>

typedef void (*Slot)(void);

enum { NotImplemented = INT32_MIN + 0x4001 };

typedef struct {
    const Slot* table;
    uint32_t references;
} PlainOuter;

static int32_t query(PlainOuter* self, const void* wanted, void** object) {
    (void)self, (void)wanted, (void)object;
    return NotImplemented;
}
static uint32_t addRef(PlainOuter* self) { return ++self->references; }
static uint32_t release(PlainOuter* self) { return --self->references; }
static const Slot table[] = {(Slot)query, (Slot)addRef, (Slot)release};

PlainOuter plainOuter = {table, 0};
