// Block storage, CPtrList, and the block-backed allocation of CPoint.
#include "ptrlist.h"

#include "point.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

int allocationsBeforeFailure = -1;
long liveSlotsInAllPools = 0;

void failIfSeamFires()
{
    if (allocationsBeforeFailure < 0)
        return;
    if (allocationsBeforeFailure-- == 0)
        throw std::bad_alloc();
}

CBlockPool& pointPool()
{
    // Never destroyed: a point deleted during static destruction still finds it.
    static CBlockPool* pool = new CBlockPool(sizeof(CPoint), 256);
    return *pool;
}

} // namespace

long AfxLivePoolSlots()
{
    return liveSlotsInAllPools;
}

void AfxFailAllocationAfter(int successes)
{
    allocationsBeforeFailure = successes;
}

// Blocks stop growing at this size: large enough that their headers cost
// next to nothing, small enough that the unused end of the newest stays small.
constexpr std::size_t maxBlockBytes = 32 * 1024;

CBlockPool::CBlockPool(std::size_t slotSize, int slotsInFirstBlock)
    : m_slotSize(std::max<std::size_t>(slotSize, 1)),
      m_nextCapacity(static_cast<std::size_t>(std::max(slotsInFirstBlock, 1))),
      m_maxCapacity(std::max<std::size_t>(maxBlockBytes / m_slotSize, 1))
{
}

CBlockPool::~CBlockPool()
{
    ReleaseBlocks();
}

unsigned char* CBlockPool::SlotOf(Block* block, std::size_t index) const
{
    return reinterpret_cast<unsigned char*>(block + 1) + index * m_slotSize;
}

void* CBlockPool::Alloc()
{
    failIfSeamFires();
    void* slot = nullptr;
    if (!m_freed.empty()) {
        slot = m_freed.back();
        m_freed.pop_back();
    } else {
        if (m_newest == nullptr || m_newest->used == m_newest->capacity)
            AddBlock();
        slot = SlotOf(m_newest, m_newest->used++);
    }
    ++m_liveSlots;
    ++liveSlotsInAllPools;
    return slot;
}

// The slot handed out last is simply taken back; any other waits in m_freed.
void CBlockPool::Free(void* slot) noexcept
{
    if (slot == nullptr)
        return;
    --liveSlotsInAllPools;
    if (--m_liveSlots == 0) {
        ReleaseBlocks();
        return;
    }
    if (m_newest->used > 0 && slot == SlotOf(m_newest, m_newest->used - 1)) {
        --m_newest->used;
        DropEmptyBlocks();
        return;
    }
    try {
        m_freed.push_back(slot);
    } catch (const std::bad_alloc&) {
        // The slot stays unused until the pool is released.
    }
}

void CBlockPool::AddBlock()
{
    void* memory = std::malloc(sizeof(Block) + m_slotSize * m_nextCapacity);
    if (memory == nullptr)
        throw std::bad_alloc();
    m_newest = new (memory) Block{m_newest, m_nextCapacity, 0};
    m_nextCapacity = std::min(m_nextCapacity * 2, m_maxCapacity);
}

void CBlockPool::DropEmptyBlocks() noexcept
{
    while (m_newest != nullptr && m_newest->used == 0 && m_newest->older != nullptr) {
        Block* older = m_newest->older;
        std::free(m_newest);
        m_newest = older;
    }
}

void CBlockPool::ReleaseBlocks() noexcept
{
    while (m_newest != nullptr) {
        Block* older = m_newest->older;
        std::free(m_newest);
        m_newest = older;
    }
    m_freed.clear();
    m_freed.shrink_to_fit();
    liveSlotsInAllPools -= m_liveSlots;
    m_liveSlots = 0;
}

CPtrList::CPtrList(int nBlockSize)
    : nodes(sizeof(CNode), nBlockSize)
{
}

POSITION CPtrList::AddHead(void* newElement)
{
    auto* node = static_cast<CNode*>(nodes.Alloc());
    node->next = nodeHead;
    node->data = newElement;
    nodeHead = node;
    return reinterpret_cast<POSITION>(node);
}

POSITION CPtrList::GetHeadPosition() const
{
    return reinterpret_cast<POSITION>(nodeHead);
}

void* CPoint::operator new(std::size_t)
{
    return pointPool().Alloc();
}

void CPoint::operator delete(void* p) noexcept
{
    pointPool().Free(p);
}
