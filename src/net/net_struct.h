#pragma once

#include <optional>
#include <string>
#include <vector>

/// The records of the older id, action and status protocol. The connection itself works on JSON.
namespace asteron::NetStruct {

struct ActionParamsStruct {
    std::optional<std::string> token;

    void Clear() { token.reset(); }
};

struct ActionStruct {
    std::string id;
    ActionParamsStruct prms;
    std::string action;
};

struct ActionGroupStruct {
    std::vector<ActionStruct> actions;
};

struct ResponseStruct {
    std::string id;
    std::string action;
    std::string status;
    std::string res_data;
};

struct ResponseGroupStruct {
    std::vector<ResponseStruct> actions;
};

struct PlayerResStruct {
    std::string pid;
    std::string name;
    int level = 0;
};

struct InitResStruct {
    std::string sessionid;
    PlayerResStruct player;
};

}  // namespace asteron::NetStruct
