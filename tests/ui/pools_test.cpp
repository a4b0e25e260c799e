/*
 * Exercises two node pools that share a plain prefab written to the data folder.
 * ObjectPoolContainer keeps queues by name and hands nodes out oldest first; OptimizePool serves
 * one list and keeps its spare items under a node of its own. Both grow when they run out, and
 * both must ignore a node given back twice, since a double entry would give two callers the same
 * node.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "base/paths.h"
#include "engine/layout/layout_file.h"
#include "tests/support/frames.h"
#include "ui/pools/object_pool_container.h"
#include "ui/pools/optimize_pool.h"

namespace asteron {
namespace {

Prefab PlainPrefab() {
    LayoutFile::AddFolder(Paths::Data());
    Files::Write(Paths::Data() / "Plain.xml", "<Node/>");
    return Prefab::Load("Plain");
}

TEST(ObjectPoolContainer, IsAQueueThatNeverRunsDryOrHandsOneNodeOutTwice) {
    std::vector<Log::Level> growths;
    // Other lines may be logged meanwhile, so only the growth message of this very pool is kept.
    const Subscription watch = Log::Listen([&](Log::Level level, std::string_view line) {
        if (line.find("Create More Pooling Obj :Coin") != line.npos) {
            growths.push_back(level);
        }
    });
    const Ref<ObjectPoolContainer> pools = ObjectPoolContainer::Instance();
    pools->CreateObjectPool("Coin", PlainPrefab(), 1);
    const Ref<Node> a = pools->Pop("Coin");
    const Ref<Node> b = pools->Pop("Coin");
    pools->Return(a);
    pools->Return(a);
    pools->Return(b);

    // Growing for b left one spare in the queue ahead of the returned nodes, so the order out is
    // spare, a, b. Had the second Return of a counted, a would come out again before b.
    EXPECT_NE(pools->Pop("Coin"), a);
    EXPECT_EQ(pools->Pop("Coin"), a);
    EXPECT_EQ(pools->Pop("Coin"), b);
    EXPECT_NE(pools->Pop("Coin"), a);
    // Each also passes on an empty list, so the growth itself has to be asserted first.
    ASSERT_FALSE(growths.empty());
    // A sign for a developer that the pool was made too small; below what the terminal shows.
    EXPECT_THAT(growths, testing::Each(Log::Level::Info));
}

TEST(ObjectPoolContainer, RemovingAPoolSparesTheNodesInUse) {
    const Ref<ObjectPoolContainer> pools = ObjectPoolContainer::Instance();
    pools->CreateObjectPool("Arrow", PlainPrefab(), 3);
    const Ref<Node> flying = pools->Spawn("Arrow", {1, 2});
    pools->RemovePool("Arrow");
    pools->Return(flying);
    // The two idle nodes are gone only after the frames have run. The node in use stays under the
    // container even though it was returned to a pool that no longer exists.
    RunFrames();
    EXPECT_THAT(pools->node->Children(), testing::ElementsAre(flying));
    EXPECT_THROW(pools->Pop("Arrow"), std::out_of_range);
}

TEST(OptimizePool, GrowsInStepsAndTakesAListBackFromItsOwnNode) {
    const Ref<Node> list = Node::Create("list");
    const Ref<OptimizePool> pool = OptimizePool::MakeOptimizePool(list, PlainPrefab(), 8, 8);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(pool->AddChild(list)->IsActive());
    }
    pool->Remove(list);
    ASSERT_EQ(list->ChildCount(), 1);
    // The pool starts with 8 and adds 8 at a time, so 20 items need 8 + 8 + 8 = 24. After Remove
    // all of them sit under the pool's node, the list's one remaining child.
    EXPECT_EQ(list->Child(0)->ChildCount(), 24);
    EXPECT_FALSE(pool->Remove(Node::Create("empty")));
}

TEST(OptimizePool, AnItemGivenBackTwiceIsHandedOutOnce) {
    const Ref<Node> list = Node::Create("list");
    const Ref<OptimizePool> pool = OptimizePool::MakeOptimizePool(list, PlainPrefab(), 1, 1);
    const Ref<Node> row = pool->New();
    pool->Delete(row);
    pool->Delete(row);
    EXPECT_EQ(pool->New(), row);
    EXPECT_NE(pool->New(), row);
}

}  // namespace
}  // namespace asteron
