#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace asteron {
class DataStore;
}

namespace asteron::server {

/// The files that the client downloads: "/BuildVersion.txt", the table bundles under "/Data/", and the labelled content
/// of content/labels under "/Bundle/Android/".
class ContentServer {
public:
    /// Reads the content's tables into `tables` as well, so that both sides play by the same texts.
    explicit ContentServer(DataStore& tables);

    /// None for a path that names no file. Throws `FileError` when the file cannot be read now, as when the process
    /// has no file left to open it with.
    std::optional<std::string> Get(std::string_view path) const;

private:
    std::optional<std::string> Bundle(std::string_view file) const;

    std::map<std::string, std::string, std::less<>> tableTexts;
    int maskKey = 0;
};

}  // namespace asteron::server
