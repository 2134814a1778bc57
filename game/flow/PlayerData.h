#pragma once
// The persisted player record. Every setter but that of InventoryItems stores
// and raises the game-data event only when the value changes; the
// InventoryItems setter always raises it. The event saves the record.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class PlayerData {
public:
    const std::string& Name() const { return _name; }
    void SetName(const std::string& v) { Set(_name, v); }
    int32_t Level() const { return _level; }
    void SetLevel(int32_t v) { Set(_level, v); }
    int32_t Coin() const { return _coin; }
    void SetCoin(int32_t v) { Set(_coin, v); }
    int32_t Life() const { return _life; }
    void SetLife(int32_t v) { Set(_life, v); }
    int32_t Keys() const { return _key; }
    void SetKeys(int32_t v) { Set(_key, v); }
    int32_t SelectedInventoryItem() const { return _selected_inventory_item; }
    void SetSelectedInventoryItem(int32_t v) { Set(_selected_inventory_item, v); }
    bool SoundEffect() const { return _sound_effect; }
    void SetSoundEffect(bool v) { Set(_sound_effect, v); }
    bool Music() const { return _music; }
    void SetMusic(bool v) { Set(_music, v); }
    bool Vibrate() const { return _vibrate; }
    void SetVibrate(bool v) { Set(_vibrate, v); }
    // The owned skins; changed in place by callers that then call update_event.
    std::vector<int32_t>& InventoryItems() { return _inventory_items; }
    const std::vector<int32_t>& InventoryItems() const { return _inventory_items; }
    void SetInventoryItems(std::vector<int32_t> v) {
        _inventory_items = std::move(v);
        update_event();
    }
    const std::string& LastTimeAppClosed() const { return _last_time_app_closed; }
    void SetLastTimeAppClosed(const std::string& v) { Set(_last_time_app_closed, v); }

    // Raises GameManager::Instance's OnGameDataChanged if it has listeners.
    void update_event() const;

    // Stored members, in declaration order (see PlayerDataJson.h).
    std::string _name = "You";
    int32_t _level = 1;
    int32_t _coin = 0;
    int32_t _life = 0;
    int32_t _key = 0;
    int32_t _selected_inventory_item = 0;
    bool _sound_effect = true;
    bool _music = true;
    bool _vibrate = true;
    std::vector<int32_t> _inventory_items{0};
    std::string _last_time_app_closed;

private:
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        update_event();
    }
};

}  // namespace game
