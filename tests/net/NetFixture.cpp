/*
 * Puts files on disk, making missing parent folders, and returns the loopback server's request log
 * after a wait, whether or not n requests arrived.
 */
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
    server.WaitForRequests(n, ms);
    return server.Requests();
}

} // namespace net_test
