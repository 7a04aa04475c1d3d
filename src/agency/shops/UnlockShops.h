#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "agency/shops/Shop.h"

namespace QOVA {

// A shop whose items may each have their own icon, matched to keys by position.
class KeyedIconShop : public Shop {
public:
    void SetIcons(std::vector<std::string> keys, std::vector<Engine::SpritePtr> icons);
    void Open(ShopCategorySelection* selection) override;

protected:
    virtual const char* MismatchMessage() const { return "Keys and icons count mismatch."; }
    virtual void OnFirstOpen() {}
    Engine::SpritePtr IconFor(const std::string& key) const;
    // Rows 1.. of the table ordered by their "level", lowest first.
    std::vector<int> RowsByLevel() const;

private:
    std::vector<std::string> _keys;
    std::vector<Engine::SpritePtr> _icons;
    std::map<std::string, Engine::SpritePtr> _iconByKey;
    bool _mapped = false;
};

class RestaurantShop : public KeyedIconShop {
public:
    void Populate() override;
    void AttemptPurchase(const std::string& key, int price) override;

protected:
    const char* MismatchMessage() const override { return "Restaurant titles and icons count mismatch."; }
    void OnFirstOpen() override;

private:
    std::shared_ptr<const SpreadsheetTable> _restaurants;
};

class SalonShop : public KeyedIconShop {
public:
    void Populate() override;
};

class AgencyServicesShop : public KeyedIconShop {
public:
    void Populate() override;
};

// Pages are bought in order; every page shares one icon.
class BlackBookShop : public Shop {
public:
    void SetIcon(Engine::SpritePtr icon) { _icon = std::move(icon); }
    void Open(ShopCategorySelection* selection) override;
    void Populate() override;

private:
    Engine::SpritePtr _icon;
};

} // namespace QOVA
