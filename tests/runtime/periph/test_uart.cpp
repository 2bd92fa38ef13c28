/*
 * Checks the simulated USARTs through the peripheral library: baud-rate divisors from each line's
 * bus clock, capture of sent bytes, flag behaviour, polled and interrupt-driven reception, and a
 * transmit hook that lets a device model answer. openLine applies the library defaults with a
 * chosen baud rate and enables the line, and sent drains what the simulator captured. Received
 * bytes enter through periph_sim_uart_inject and come out of the data register, either in polling
 * loops or in frameHandler, which shares g_frames and g_current with the tests. A handler is
 * called only after its NVIC line is enabled, and then at the next tick, register access or
 * interrupt unmask.
 */
#include <vector>

#include "sim_fixture.h"

namespace
{

class UartTest : public SimTest
{
protected:
    // USART_StructInit supplies the other defaults, with transmit and receive both on. USART_Init
    // then derives the divisor from the line's bus clock.
    static void openLine(USART_TypeDef* line, uint32_t baud)
    {
        USART_InitTypeDef init;
        USART_StructInit(&init);
        init.USART_BaudRate = baud;
        USART_Init(line, &init);
        USART_Cmd(line, ENABLE);
    }

    static std::vector<uint8_t> sent(int line)
    {
        // The buffer is sized to the captured count, then cut to what tx_take actually copied. The
        // take removes the bytes, so a second call returns nothing.
        std::vector<uint8_t> bytes(periph_sim_uart_tx_count(line));
        bytes.resize(periph_sim_uart_tx_take(line, bytes.data(), bytes.size()));
        return bytes;
    }
};

TEST_F(UartTest, BaudRateComesFromTheLinesOwnBusClock)
{
    clocks72MHz();
    openLine(USART1, 115200); // APB2, 72 MHz
    openLine(UART4, 500000);  // APB1, 36 MHz
    openLine(UART5, 115200);
    // 72 MHz / 115200 = 625 and 36 MHz / 500000 = 72, both whole numbers.
    EXPECT_EQ(PERIPH_READ(USART1->BRR), 625u);
    EXPECT_EQ(PERIPH_READ(UART4->BRR), 72u);
    EXPECT_EQ(periph_sim_uart_baud(1), 115200u);
    EXPECT_EQ(periph_sim_uart_baud(4), 500000u);
    // 36 MHz / 115200 gives 312.5, and the register holds whole numbers only, so UART5's rate is
    // checked to within 1 %.
    EXPECT_NEAR(periph_sim_uart_baud(5), 115200.0, 115200 * 0.01);
}

TEST_F(UartTest, TransmittedBytesAreCapturedPerLine)
{
    openLine(USART1, 115200);
    openLine(UART4, 500000);
    // UART4 gets three bytes and USART1 gets one, and the capture keeps them apart by line number.
    for (uint8_t b : {0xFF, 0xFF, 0xFE})
    {
        USART_SendData(UART4, b);
    }
    USART_SendData(USART1, 'A');

    EXPECT_EQ(sent(4), (std::vector<uint8_t>{0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(sent(1), (std::vector<uint8_t>{'A'}));
    EXPECT_TRUE(sent(4).empty()); // taken once
    // The model finishes each byte at once, so transmission complete is already set.
    EXPECT_EQ(USART_GetFlagStatus(UART4, USART_FLAG_TC), SET);
}

TEST_F(UartTest, NothingLeavesADisabledTransmitter)
{
    USART_InitTypeDef init;
    USART_StructInit(&init);
    // Receive only: the transmitter is off, so the send below is dropped.
    init.USART_Mode = USART_Mode_Rx;
    USART_Init(UART5, &init);
    USART_Cmd(UART5, ENABLE);
    USART_SendData(UART5, 0x55);  // receive-only line
    USART_SendData(USART2, 0x55); // never enabled
    EXPECT_EQ(periph_sim_uart_tx_count(5), 0u);
    EXPECT_EQ(periph_sim_uart_tx_count(2), 0u);
}

TEST_F(UartTest, ClearedCompleteFlagSetsAgainAfterTheNextByte)
{
    openLine(USART1, 115200);
    USART_ClearFlag(USART1, USART_FLAG_TC);
    EXPECT_EQ(USART_GetFlagStatus(USART1, USART_FLAG_TC), RESET);
    EXPECT_EQ(USART_GetFlagStatus(USART1, USART_FLAG_TXE), SET); // not clearable by software
    // A new byte completes at once and sets TC again.
    USART_SendData(USART1, 1);
    EXPECT_EQ(USART_GetFlagStatus(USART1, USART_FLAG_TC), SET);
}

TEST_F(UartTest, PolledReceptionReadsInjectedBytesInOrder)
{
    openLine(UART4, 500000);
    EXPECT_EQ(USART_GetFlagStatus(UART4, USART_FLAG_RXNE), RESET);
    const uint8_t reply[] = {0xFF, 0xFF, 0x01, 0x02, 0x00, 0xFC};
    periph_sim_uart_inject(4, reply, sizeof reply);
    const uint8_t second[] = {0x42};
    periph_sim_uart_inject(4, second, sizeof second); // a polled line takes frames back to back

    std::vector<uint8_t> got;
    // RXNE stays set while bytes remain, so the loop reads all seven in injection order and stops
    // when the queue is empty.
    while (USART_GetFlagStatus(UART4, USART_FLAG_RXNE) == SET)
    {
        got.push_back(static_cast<uint8_t>(USART_ReceiveData(UART4)));
    }
    EXPECT_EQ(got, (std::vector<uint8_t>{0xFF, 0xFF, 0x01, 0x02, 0x00, 0xFC, 0x42}));
    EXPECT_EQ(periph_sim_uart_rx_pending(4), 0u);
}

// A frame handler in the shape the Bluetooth line uses: bytes on
// receive-not-empty, the frame on idle line.
std::vector<std::vector<uint8_t>> g_frames;
// Bytes of the frame in progress. They are moved into g_frames and cleared at each idle line.
std::vector<uint8_t> g_current;

// USART1 handler: appends a byte on RXNE and closes the frame on IDLE. Both checks run on every
// call, so a call that sees both the last byte and the idle line handles the byte first.
void frameHandler()
{
    if (USART_GetITStatus(USART1, USART_IT_RXNE) == SET)
    {
        g_current.push_back(static_cast<uint8_t>(USART_ReceiveData(USART1)));
    }
    if (USART_GetITStatus(USART1, USART_IT_IDLE) == SET)
    {
        (void)PERIPH_READ(USART1->SR);
        (void)PERIPH_READ(USART1->DR);
        // The SR and then DR reads above clear the idle flag. Without them the handler would see
        // IDLE again.
        g_frames.push_back(g_current);
        g_current.clear();
    }
}

TEST_F(UartTest, InterruptsDeliverEachFrameWithItsIdleLine)
{
    // The globals outlive each test, so they are emptied first.
    g_frames.clear();
    g_current.clear();
    periph_sim_set_irq_handler(USART1_IRQn, frameHandler);
    openLine(USART1, 115200);
    USART_ITConfig(USART1, USART_IT_RXNE, ENABLE);
    USART_ITConfig(USART1, USART_IT_IDLE, ENABLE);
    const uint8_t first[] = {0x5A, 0x00, 0x03};
    const uint8_t second[] = {0xF1, 0x01};
    periph_sim_uart_inject(1, first, sizeof first);
    periph_sim_uart_inject(1, second, sizeof second);

    periph_sim_tick(); // interrupt line still off in the controller
    EXPECT_TRUE(g_frames.empty());

    NVIC_EnableIRQ(USART1_IRQn);
    // One tick delivers both injections as separate frames, so the simulator ends each injected
    // block with an idle line.
    periph_sim_tick();
    ASSERT_EQ(g_frames.size(), 2u);
    EXPECT_EQ(g_frames[0], (std::vector<uint8_t>{0x5A, 0x00, 0x03}));
    EXPECT_EQ(g_frames[1], (std::vector<uint8_t>{0xF1, 0x01}));
    // Every byte has gone into a finished frame.
    EXPECT_TRUE(g_current.empty());
}

// On the chip a waiting interrupt comes in between two instructions; here at
// the software's next register access, or when it unmasks interrupts.
TEST_F(UartTest, AWaitingFrameComesInAtTheNextRegisterAccess)
{
    g_frames.clear();
    g_current.clear();
    periph_sim_set_irq_handler(USART1_IRQn, frameHandler);
    openLine(USART1, 115200);
    USART_ITConfig(USART1, USART_IT_RXNE, ENABLE);
    USART_ITConfig(USART1, USART_IT_IDLE, ENABLE);
    NVIC_EnableIRQ(USART1_IRQn);
    const uint8_t frame[] = {0x5A, 0x00, 0x03};
    periph_sim_uart_inject(1, frame, sizeof frame);
    // Injecting runs no handler by itself. The read of an unrelated register below is the point
    // where the handler comes in.
    EXPECT_TRUE(g_frames.empty());
    (void)PERIPH_READ(GPIOA->IDR);
    ASSERT_EQ(g_frames.size(), 1u);
    EXPECT_EQ(g_frames[0], (std::vector<uint8_t>{0x5A, 0x00, 0x03}));

    // While interrupts are masked, the read leaves the interrupt pending, and unmasking delivers
    // it at once with no further access.
    __disable_irq();
    periph_sim_uart_inject(1, frame, sizeof frame);
    (void)PERIPH_READ(GPIOA->IDR);
    EXPECT_EQ(g_frames.size(), 1u) << "masked";
    EXPECT_TRUE(periph_sim_irq_pending(USART1_IRQn));
    __enable_irq();
    EXPECT_EQ(g_frames.size(), 2u);
}

TEST_F(UartTest, HandlerThatNeverReadsDoesNotHangTheSimulation)
{
    int calls = 0;
    // Static because the capture-free lambda cannot reach a local. It points at this test's calls
    // only.
    static int* counter;
    counter = &calls;
    periph_sim_set_irq_handler(UART5_IRQn, [] { ++*counter; });
    openLine(UART5, 115200);
    USART_ITConfig(UART5, USART_IT_RXNE, ENABLE);
    NVIC_EnableIRQ(UART5_IRQn);
    const uint8_t byte = 0xAA;
    // RXNE stays set because the handler never reads DR, yet one tick still calls the handler only
    // once.
    periph_sim_uart_inject(5, &byte, 1);
    periph_sim_tick();
    EXPECT_EQ(calls, 1);
}

// Context for answerCommand: the bytes of the command heard so far.
struct Echo
{
    std::vector<uint8_t> frame;
};

// A device model on the bus: answers each three-byte command.
void answerCommand(void* context, int line, uint8_t byte)
{
    // Called for each byte sent on the line. Every third byte completes a command, and the reply
    // goes straight into that line's receive queue.
    auto* echo = static_cast<Echo*>(context);
    echo->frame.push_back(byte);
    if (echo->frame.size() == 3)
    {
        // The reply is two 0xFF bytes followed by the command's last byte.
        const uint8_t reply[] = {0xFF, 0xFF, echo->frame[2]};
        periph_sim_uart_inject(line, reply, sizeof reply);
        echo->frame.clear();
    }
}

TEST_F(UartTest, TransmitHookCanAnswerLikeADevice)
{
    Echo echo;
    periph_sim_set_uart_hook(4, answerCommand, &echo);
    openLine(UART4, 500000);
    for (uint8_t b : {0xFF, 0xFF, 0x07})
    {
        USART_SendData(UART4, b);
    }
    // The reply was injected during the third send, so it is already waiting when polling starts.
    std::vector<uint8_t> got;
    while (USART_GetFlagStatus(UART4, USART_FLAG_RXNE) == SET)
    {
        got.push_back(static_cast<uint8_t>(USART_ReceiveData(UART4)));
    }
    EXPECT_EQ(got, (std::vector<uint8_t>{0xFF, 0xFF, 0x07}));
}

} // namespace
