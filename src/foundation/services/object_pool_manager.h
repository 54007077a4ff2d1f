// A scene's operations on pools. The pools belong to their users: a map of templates and a map of queues, by one key.
#pragma once

#include <deque>

#include "engine/scene/object.h"

namespace gridhold {

// Idle copies, oldest first.
using PoolQueue = std::deque<Handle<Object>>;

class ObjectPoolManager : public Single<ObjectPoolManager> {
public:
    // Gives every template an empty queue, unless it has one.
    static void CreatePoolQueue(auto& poolDic, const auto& sampleDic) {
        for (const auto& [key, sample] : sampleDic) poolDic.try_emplace(key);
    }

    // Empty when the queue is: the caller then makes a new copy.
    template <class Pooled>
    static Pooled GetPooledObject(std::deque<Pooled>& poolQueue) {
        if (poolQueue.empty()) return {};
        Pooled oldest = poolQueue.front();
        poolQueue.pop_front();
        return oldest;
    }

    // The caller has hidden the object and reset its rotation.
    template <class Pooled>
    static void ReturnPooledObject(std::deque<Pooled>& poolQueue, std::type_identity_t<Pooled> pooledObject) {
        poolQueue.push_back(pooledObject);
    }
};

}  // namespace gridhold
