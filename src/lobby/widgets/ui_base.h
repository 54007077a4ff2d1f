// The base of a popup that finds its parts by name.
#pragma once

#include <map>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/services/utils.h"

namespace gridhold {

class UI_Base : public Component {
public:
    virtual void Init() = 0;

    // Null for what was not bound or not found.
    template <class T>
    T* Get(int index) const {
        const auto bound = _objects.find(typeid(T));
        if (bound == _objects.end() || index < 0 || index >= std::ssize(bound->second)) return nullptr;
        return static_cast<T*>(bound->second[index]);
    }

    Object* GetObject(int index) const { return Get<Object>(index); }
    // The toolkit has one kind of text, which serves for both.
    ui::Text* GetText(int index) const { return Get<ui::Text>(index); }
    ui::Text* GetTMP(int index) const { return Get<ui::Text>(index); }
    ui::Button* GetButton(int index) const { return Get<ui::Button>(index); }
    ui::Image* GetImage(int index) const { return Get<ui::Image>(index); }

protected:
    // `names` are those of an enumeration's members, in order; the members then serve as indexes.
    template <class T>
    void Bind(std::span<const std::string_view> names, Object& root) {
        std::vector<Tracked*>& bound = _objects[typeid(T)] = {};
        for (const std::string_view name : names) {
            bound.push_back(Utils::FindChild<T>(&root, name, true));
            if (!bound.back()) Log::Warning("Failed to bind({})", name);
        }
    }

private:
    std::map<std::type_index, std::vector<Tracked*>> _objects;
};

}  // namespace gridhold
