/*
 * Plays command transcripts that set, list and remove views and compare views. A view makes a
 * write print the value even if it stays the same, while a compare view prints only once its two
 * names hold equal values. The tests also check that a memory place keeps no model after its last
 * view has gone.
 */
#include "debug/debug_test.h"

namespace zelsim {
namespace {

using ViewTest = DebugTest;

TEST_F(ViewTest, AViewPrintsEveryWriteAndKeepsItsByte) {
    expectTranscript(R"(
> V M 10
View on M $0010 is now set.
M $0010 = $ff.
> V M 10
View on M $0010 is already set.
M $0010 = $ff.
> M 10 FF
M $0010 = $ff.
> PV A
> PV
M $0010 = $ff.
> V
[ZEL simulator question] Do you want to set a view on each name
> DV
[ZEL simulator question] Do you want to remove all views
> DV A
> DVA
View on M $0010 is now removed.
> M 10 1
)");
    EXPECT_FALSE(hasModelOf(0x10));
}

TEST_F(ViewTest, ViewsOnAllNames) {
    const Lines all = execute("PN");
    // Setting a view prints two lines for a name, the confirmation and the present value.
    EXPECT_EQ(execute("VA").size(), 2 * all.size());
    EXPECT_EQ(execute("PVA"), all);
    EXPECT_EQ(execute("DV *").size(), all.size());
    EXPECT_EQ(execute("PV *"), Lines{});
}

TEST_F(ViewTest, CompareViews) {
    // X and IX name the same register, so a single view is set and removed. The order of a pair
    // counts: DCV B A leaves the pair A, B in place.
    expectTranscript(R"(
> CV A B
View on register A is now set.
View on register B is now set.
> CV X IX
View on register X is now set.
> A 1
> B 1
register B has become equal to register A.
register B = $01.
register A = $01.
> A 1
register A has become equal to register B.
register A = $01.
register B = $01.
> DCV B A
> DCV
[ZEL simulator question] Do you want to remove all compare views
> PCV
Comparator view set on register X and register X.
Comparator view set on register A and register B.
> DCV A B
View on register A is now removed.
View on register B is now removed.
> DCV *
View on register X is now removed.
> CV Foo A
Error: unknown name "Foo A".
Unknown name: Foo
)");
}

TEST_F(ViewTest, MissingNamesAreAskedFor) {
    const std::string asked = "[ZEL simulator question] &Name:";
    // "M 10" is taken as the first name and the second is asked for. The empty answer is refused,
    // and the first name must then leave no model behind.
    EXPECT_EQ(execute("CV M 10"), (Lines{asked, "Unknown name: "}));
    EXPECT_FALSE(hasModelOf(0x10));
    user.texts = {"m 10", "sp"};
    EXPECT_EQ(execute("CV"), (Lines{asked, asked, "View on M $0010 is now set.", "View on Stack Pointer is now set."}));
}

} // namespace
} // namespace zelsim
