/*
 * Checks the four percentages of a wheel's legend, the split of a wheel into runs, and the
 * filtering and sorting of recipes. The wheel tests describe their slots through panel() and need
 * no fixture. The recipe tests build linked recipes and products through LaboOrderTest, which
 * holds on to the products until the test ends.
 */
#include "game/model/datas/ItemData.h"
#include "game/model/datas/RecipeData.h"
#include "game/view/ui/labo/LaboList.h"
#include "game/view/ui/labo/roulette/LaboProbability.h"
#include "game/view/ui/labo/roulette/LaboRoulette.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// Writes one slot per degree. The sum is not checked, so a caller who wants a full wheel must make
// the degrees add up to 360.
std::vector<int> panel(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> slots;
    for (const auto& [value, degrees] : runs) {
        slots.insert(slots.end(), degrees, value);
    }
    return slots;
}

TEST(LaboLegendTest, FiguresAreRoundedAndTheRestGoesToTheLastColumnThatShows) {
    struct Case {
        std::vector<int> slots;
        std::array<int, 4> figures;
    };
    // The columns stand for the values 1, 2, 3 and 0. Nine degrees are 2.5 per cent and round to
    // 3, so the third row leaves 100 - 9 = 91 for the last column; rounding its own 92.5 would
    // bring the sum to 102.
    const Case cases[] = {
        {panel({{1, 360}}), {100, 0, 0, 0}},
        {panel({{3, 360}}), {0, 0, 100, 0}},
        {panel({{1, 9}, {2, 9}, {3, 9}, {0, 333}}), {3, 3, 3, 91}},
        {panel({{1, 359}, {2, 1}}), {100, 0, 0, 0}},
        // 207 degrees lie just under 57.5 per cent.
        {panel({{1, 153}, {0, 207}}), {43, 0, 0, 57}},
        {panel({{1, 180}, {2, 90}, {3, 90}}), {50, 25, 25, 0}},
        // A value without a column counts nowhere.
        {panel({{1, 180}, {7, 180}}), {100, 0, 0, 0}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(LaboProbability::percentages(one.slots), one.figures);
    }
}

TEST(LaboWheelTest, RunsFollowTheSlotsAndTheEndsAreNeverJoined) {
    // The first and last runs both hold 0 and touch where the wheel closes, yet they count as two.
    const auto runs = LaboRoulette::runsOf(panel({{0, 10}, {1, 340}, {0, 10}}));
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[0].type, 0);
    EXPECT_EQ(runs[0].angle, 10);
    EXPECT_EQ(runs[1].angle, 340);
    EXPECT_EQ(runs[2].type, 0);
    EXPECT_EQ(runs[2].angle, 10);
    EXPECT_EQ(LaboRoulette::runsOf(panel({{2, 360}})).size(), 1U);
    EXPECT_TRUE(LaboRoulette::runsOf({}).empty());
}

class LaboOrderTest : public testing::Test {
protected:
    void TearDown() override {
        products.clear();
        Object::collect();
    }

    Ref<RecipeData> recipe(int productId, std::string name, int rarity, int category = 1) {
        const auto product = make<ItemData>(productId, std::move(name), rarity);
        products.push_back(product);
        // The name has been moved into the product by now, so it is read back from there.
        const auto made = make<RecipeData>(productId + 10000, product->name);
        made->type = category;
        made->itemData = product;
        return made;
    }

    // Reads through itemData, so each recipe passed in must have a product.
    static std::vector<std::string> names(const std::vector<Ref<RecipeData>>& recipes) {
        std::vector<std::string> listed;
        for (const Ref<RecipeData>& one : recipes) {
            listed.push_back(one->itemData->name);
        }
        return listed;
    }

    std::vector<Ref<ItemData>> products;
};

TEST_F(LaboOrderTest, NamesIgnoreCaseAndAShorterNameGoesFirst) {
    const std::vector recipes{recipe(1, "cherry", 1), recipe(2, "Banana", 1), recipe(3, "apple", 1),
                              recipe(4, "app", 1)};
    // Key 2 sorts by name. By plain character codes "B" comes before "a", which would put Banana
    // first.
    EXPECT_THAT(names(LaboList::select(recipes, {1}, 2, false)), ElementsAre("app", "apple", "Banana", "cherry"));
    EXPECT_THAT(names(LaboList::select(recipes, {1}, 2, true)), ElementsAre("cherry", "Banana", "apple", "app"));
}

TEST_F(LaboOrderTest, FiltersAndMissingProductsLeaveRecipesOut) {
    const auto orphan = make<RecipeData>(29999, "なにも");
    orphan->type = 1;
    // 謎 falls out through category 6, and the orphan through its missing product, although its
    // category is asked for. Ids and rarities rise together here, so key 1 upward and key 3
    // downward give opposite lists.
    const std::vector recipes{recipe(30, "石", 3, 1), recipe(10, "水", 1, 2), orphan, recipe(20, "草", 2, 3),
                              recipe(40, "謎", 1, 6)};
    EXPECT_THAT(names(LaboList::select(recipes, {1, 2, 3, 4, 5}, 1, false)), ElementsAre("水", "草", "石"));
    EXPECT_THAT(names(LaboList::select(recipes, {1, 2, 3, 4, 5}, 3, true)), ElementsAre("石", "草", "水"));
    EXPECT_THAT(names(LaboList::select(recipes, {2}, 1, false)), ElementsAre("水"));
    EXPECT_TRUE(LaboList::select(recipes, {}, 1, false).empty());
}

} // namespace
} // namespace game
