#pragma once

#include <string>

#include "data/stores/local_store.h"
#include "data/sync/received.h"
#include "engine/scene/component.h"

namespace spinwright {

// Mirrors one record key of the local player. No operation waits for its request or saves a file.
class ServerInfoBase : public Component {
public:
    // Downloads the key: its value replaces the local record, and an empty key is uploaded instead.
    void LoadData();
    virtual void SaveData() = 0;
    virtual void ClearData() { SaveDataToServer(keyName, ""); }
    // Drops the replies that are still to come. What was sent still arrives.
    void CloseConnect() { StopAllTasks(); }

protected:
    explicit ServerInfoBase(std::string key) : keyName(std::move(key)) {}

    // Takes a value that is present.
    virtual void UpdateData(const platform::Json& value) = 0;
    void SaveDataToServer(const std::string& key, const std::string& content);

    const std::string keyName;
};

// A key that holds a store's whole record.
template <class T>
class RecordServer : public ServerInfoBase {
public:
    RecordServer(std::string key, LocalStore<T>& store) : ServerInfoBase(std::move(key)), store_(store) {}

    void SaveData() override { SaveDataToServer(keyName, platform::ToJson(*store_.GetInfo())); }

protected:
    void UpdateData(const platform::Json& value) override {
        if (auto record = ReadReceived<T>(value)) store_.UpdateInfos(std::move(record));
    }

private:
    LocalStore<T>& store_;
};

}  // namespace spinwright
