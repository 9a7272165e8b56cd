// Class tags answer every class test as dynamic_cast does, for tagged classes, their subclasses and
// classes without a tag of their own.
#include "battle/core/CXObject.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXItem.h"
#include "battle/objects/CXShoot.h"
#include "battle/objects/CXUIButton.h"
#include "battle/objects/CXVehicle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A subclass the tree does not know: it inherits its base's tag but declares none of its own.
class XTestBox : public CXBox {};

template <class T> void ExpectSameAnswer(CXObj* o, const char* szClass) {
    EXPECT_EQ(ObjCast<T>(o), dynamic_cast<T*>(o)) << szClass;
    const CXObj* c = o;
    EXPECT_EQ(ObjCast<const T>(c), dynamic_cast<const T*>(c)) << szClass;
    CXObjLink link(o);
    EXPECT_EQ(link.As<T>(), dynamic_cast<T*>(o)) << szClass;
}

TEST(ClassTagTest, CastsAnswerAsDynamicCastForEveryClassOfTheTree) {
    const std::vector<std::pair<const char*, std::function<CXObj*()>>> makers = {
        {"CXObject", [] { return new CXObject; }}, {"CXPlayer", [] { return new CXPlayer; }},
        {"CXBox", [] { return new CXBox; }},       {"CXItem", [] { return new CXItem; }},
        {"CXFx", [] { return new CXFx; }},         {"CXShoot", [] { return new CXShoot; }},
        {"CXVehicle", [] { return new CXVehicle; }}, {"CXUIButton", [] { return new CXUIButton; }},
        {"XTestBox", [] { return new XTestBox; }},
    };
    for (const auto& [szClass, make] : makers) {
        std::unique_ptr<CXObj> o(make());
        ExpectSameAnswer<CXPlayer>(o.get(), szClass);
        ExpectSameAnswer<CXBox>(o.get(), szClass);
        ExpectSameAnswer<CXItem>(o.get(), szClass);
        ExpectSameAnswer<CXFx>(o.get(), szClass);
        ExpectSameAnswer<CXShoot>(o.get(), szClass);
        ExpectSameAnswer<CXVehicle>(o.get(), szClass);
        ExpectSameAnswer<XTestBox>(o.get(), szClass);
    }
    EXPECT_EQ(ObjCast<CXPlayer>(static_cast<CXObj*>(nullptr)), nullptr);
}

} // namespace
