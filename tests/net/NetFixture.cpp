#include "NetFixture.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace net_test {

void ServerFixture::Put(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<gameserver::LoggedRequest> ServerFixture::WaitLogged(size_t n, int ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::vector<gameserver::LoggedRequest> log;
    while ((log = server.Requests()).size() < n && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return log;
}

} // namespace net_test
