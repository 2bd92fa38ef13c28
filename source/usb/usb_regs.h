/* Endpoint registers, buffer table and packet memory of the USB block. */
#ifndef USB_REGS_H
#define USB_REGS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

void SetCNTR(uint16_t value);
uint16_t GetCNTR(void);
uint16_t GetISTR(void);
void ClearISTR(uint16_t flags);
void SetBTABLE(uint16_t offset);
void SetDeviceAddress(uint8_t address); /* with the function enabled */
void SetEPType(uint8_t ep, uint16_t type);
void SetEPAddress(uint8_t ep, uint8_t address);
/* status: USB_EP_TX_* or USB_EP_RX_* */
void SetEPTxStatus(uint8_t ep, uint16_t status);
void SetEPRxStatus(uint8_t ep, uint16_t status);
uint16_t GetEPTxStatus(uint8_t ep);
uint16_t GetEPRxStatus(uint8_t ep);
void SetEPTxValid(uint8_t ep);
void SetEPRxValid(uint8_t ep);
void SetEPTxAddr(uint8_t ep, uint16_t offset);
void SetEPRxAddr(uint8_t ep, uint16_t offset);
uint16_t GetEPTxAddr(uint8_t ep);
uint16_t GetEPRxAddr(uint8_t ep);
void SetEPTxCount(uint8_t ep, uint16_t count);
/* The receive buffer's size, rounded up to what the count field can say. */
void SetEPRxCount(uint8_t ep, uint16_t size);
uint16_t GetEPRxCount(uint8_t ep);
uint16_t GetEPReg(uint8_t ep);
void ClearEP_CTR_RX(uint8_t ep);
void ClearEP_CTR_TX(uint8_t ep);
/* Ends the control endpoint's status-out expectation. */
void Clear_Status_Out(uint8_t ep);
void UserToPMABufferCopy(const uint8_t* source, uint16_t offset, uint16_t count);
void PMAToUserBufferCopy(uint8_t* target, uint16_t offset, uint16_t count);

#ifdef __cplusplus
}
#endif

#endif /* USB_REGS_H */
